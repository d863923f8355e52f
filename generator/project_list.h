#pragma once
// The project list: lstlei (labels) and lstdaima (code), index-aligned.

#include <cstddef>
#include <string>

#include "generator/composer_state.h"

namespace lanye {

inline constexpr const char* kMissingChoiceMessage = "请至少选择一项！";

// Appends module `module`'s item; false when it has styles and none is chosen.
// The module's style choice is -1 afterwards on both paths.
bool AddModule(ComposerState& s, int module);
// `selected` is the selected row, -1 for none. True when the item moved.
bool MoveItemUp(ComposerState& s, int selected);
bool MoveItemDown(ComposerState& s, int selected);
void DeleteItem(ComposerState& s, int selected);
void ClearProject(ComposerState& s);

// The label that adding the module now would give (modules with styles need
// a chosen style).
std::string ItemLabel(const ComposerState& s, int module);

}  // namespace lanye
