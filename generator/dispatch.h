#pragma once
// Operations on the composer state that belong to no single module: the
// style dispatch, the cancel rule, the shop type and the two picture-size
// inputs.

#include <string>

#include "generator/catalogue.h"
#include "generator/composer_state.h"
#include "generator/window_services.h"

namespace lanye {

// The user selected style item `index` of module `module` (1-9 or 11).
void ChooseStyle(ComposerState& s, WindowServices& w, int module, int index);
// The user clicked the module's style group beside its items.
void RerunStyle(ComposerState& s, WindowServices& w, int module);
// The module's generator as both of the above run it, without the preview:
// the catalogue says how the code of a style is made. With no style chosen
// the code field keeps its text, while the module's own steps before and
// after run all the same.
// `m` has a style group (StyledModule).
void Generate(ComposerState& s, const ModuleEntry& m);
// The user pressed the module's cancel button (1-11): modules 1-9 clear
// their style choice; the custom module and the divider line keep theirs.
void CancelModule(ComposerState& s, int module);
// Shop type 0 or 1; any other value (a click beside the items) keeps the width.
void SetShopType(ComposerState& s, int choice);
// Store the typed picture size and clear the related-sales choice.
void SetPictureWidth(ComposerState& s, const std::string& text);
void SetPictureHeight(ComposerState& s, const std::string& text);

}  // namespace lanye
