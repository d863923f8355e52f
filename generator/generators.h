#pragma once
// The module generators. Each reads its module's style choice (possibly -1)
// and inputs from the state and writes its module's code field; only the
// related-sales generator can fail. The catalogue names one per module.

#include "composer_state.h"

namespace lanye {

void GenerateRelatedSales(ComposerState& s);       // module 1
void GenerateSeparatorBar(ComposerState& s);       // module 2
void GenerateProductInformation(ComposerState& s); // module 3
void GenerateSizeChart(ComposerState& s);          // module 4
void GeneratePictureList(ComposerState& s);        // module 5
void GenerateProductDetails(ComposerState& s);     // module 6
void GenerateMatchingSale(ComposerState& s);       // module 7
void GenerateAfterSaleNotes(ComposerState& s);     // module 8
void GenerateCoupons(ComposerState& s);            // module 9
void GenerateDividerLine(ComposerState& s);        // module 11

}  // namespace lanye
