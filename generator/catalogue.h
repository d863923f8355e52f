#pragma once
// The fixed table of the eleven module types.

#include <span>
#include <string>
#include <string_view>

#include "generator/composer_state.h"

namespace lanye {

// The code of one style of a template module: a stored template text, or
// fixed pieces joined with nothing between them.
struct StyleText {
  std::string_view templateName;  // empty: the pieces are the code
  std::span<const std::string_view> pieces;
  std::string Code() const;
};

// The code of a chosen style built from the inputs (style 0, 1, ...).
using StyleBuilder = std::string (*)(const ComposerState&, int style);
// A step of a module's generator that runs whether or not a style is chosen.
using GeneratorStep = void (*)(ComposerState&);

// How a module's generator makes its code: a template module has one text
// per style, the others build it; the dispatch runs them (Generate).
struct ModuleCode {
  std::span<const StyleText> texts = {};
  StyleBuilder build = nullptr;
  GeneratorStep prepare = nullptr;  // before the code
  GeneratorStep finish = nullptr;   // after the code
};

struct ModuleEntry {
  std::string_view panelCaption;  // empty for modules 2 and 10
  std::span<const std::string_view> styles;
  int ComposerState::*styleChoice;        // nullptr for module 10
  std::string ComposerState::*codeField;  // nullptr for module 10
  ModuleCode code;                        // empty for module 10
  bool stylePreview;
  bool cancelClearsChoice;  // the cancel button sets the style choice to -1
};

inline constexpr int kModuleCount = 11;

// All eleven entries, in module-number order.
std::span<const ModuleEntry> Catalogue();
// The entry of module number n (1 to 11); throws std::out_of_range otherwise.
const ModuleEntry& Module(int n);
// The same for a module with a style group (1-9, 11).
const ModuleEntry& StyledModule(int n);

// The module's style choice and code field in the state (modules 1-9, 11);
// throws std::out_of_range for module 10.
int& StyleChoice(ComposerState& s, int module);
int StyleChoice(const ComposerState& s, int module);
std::string& CodeField(ComposerState& s, int module);
const std::string& CodeField(const ComposerState& s, int module);

// The shop type items, with the five trailing blanks of the first.
inline constexpr std::string_view kShopTypeItems[] = {"集市店     ", "天猫店"};

}  // namespace lanye
