#pragma once
// What the catalogue names for the modules whose code is not a fixed text
// per style. The dispatch runs them (Generate); only the related-sales
// check can fail.

#include <string>

#include "generator/composer_state.h"

namespace lanye {

// Module 1: the enable rule of cbb1 and edt6, then both sizes converted.
void CheckRelatedSalesSizes(ComposerState& s);
std::string BuildRelatedSales(const ComposerState& s, int style);
// Module 2.
std::string BuildSeparatorBar(const ComposerState& s, int style);
// Module 9: the coupon colour put into whatever edt09 holds.
void RecolourCoupons(ComposerState& s);

}  // namespace lanye
