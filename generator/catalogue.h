#pragma once
// The fixed table of the eleven module types.

#include <span>
#include <string>
#include <string_view>

#include "composer_state.h"

namespace lanye {

using Generator = void (*)(ComposerState&);

struct ModuleEntry {
  int number;                      // 1 to 11, the suffix of its controls
  std::string_view tileCaption;
  std::string_view panelCaption;   // empty for modules 2 and 10
  bool hasPanelCaption;
  std::string_view styleGroup;     // "rzrdgrp01"..., empty for module 10
  std::span<const std::string_view> styles;
  int ComposerState::*styleChoice;          // nullptr for module 10
  std::string ComposerState::*codeField;    // nullptr for module 10
  std::string_view codeFieldName;           // "edt01"..., empty for module 10
  Generator generator;                      // nullptr for module 10
  bool stylePreview;
};

inline constexpr int kModuleCount = 11;

// All eleven entries, in module-number order.
std::span<const ModuleEntry> Catalogue();
// The entry of module number n (1 to 11); throws std::out_of_range otherwise.
const ModuleEntry& Module(int n);

// The module's style choice and code field in the state (modules 1-9, 11).
int& StyleChoice(ComposerState& s, int module);
std::string& CodeField(ComposerState& s, int module);

// The shop type items, with the five trailing blanks of the first.
inline constexpr std::string_view kShopTypeItems[] = {"集市店     ", "天猫店"};

}  // namespace lanye
