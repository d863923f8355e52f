/*
 * Turns a click on a style into module code and, where the catalogue asks for it, a preview. The
 * catalogue entry holds member pointers to the choice and code fields, so one path serves
 * different modules. The choice is stored first because Generate reads it back from the state.
 * Cancelling, shop type and picture size change state only.
 */
#include "generator/dispatch.h"

#include <stdexcept>

#include "generator/catalogue.h"
#include "generator/previews.h"

namespace lanye {
namespace {

void CheckStyleIndex(const ModuleEntry& m, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m.styles.size())
    throw std::out_of_range("no such style item");
}

void GenerateAndPreview(ComposerState& s, WindowServices& w, const ModuleEntry& m) {
  // A generator that throws skips the preview; what it did before stays done.
  Generate(s, m);
  if (m.stylePreview) PreviewStyle(s, w, s.*(m.codeField));
}

}  // namespace

void Generate(ComposerState& s, const ModuleEntry& m) {
  const ModuleCode& c = m.code;
  if (c.prepare) c.prepare(s);
  const int style = s.*(m.styleChoice);
  if (style != -1) {
    CheckStyleIndex(m, style);
    s.*(m.codeField) = c.build ? c.build(s, style) : c.texts[static_cast<std::size_t>(style)].Code();
  }
  if (c.finish) c.finish(s);
}

void ChooseStyle(ComposerState& s, WindowServices& w, int module, int index) {
  const ModuleEntry& m = StyledModule(module);
  CheckStyleIndex(m, index);
  int& choice = s.*(m.styleChoice);
  if (choice == index) return;
  choice = index;
  GenerateAndPreview(s, w, m);
}

void RerunStyle(ComposerState& s, WindowServices& w, int module) {
  GenerateAndPreview(s, w, StyledModule(module));
}

void CancelModule(ComposerState& s, int module) {
  const ModuleEntry& m = Module(module);
  if (m.cancelClearsChoice) s.*(m.styleChoice) = -1;
}

void SetShopType(ComposerState& s, int choice) {
  if (choice != 0 && choice != 1) return;  // a click beside the items
  s.rzrdgrpleixing = choice;
  s.lblleixing = choice == 0 ? "750" : "790";
}

void SetPictureWidth(ComposerState& s, const std::string& text) {
  s.cbb1 = text;
  // With -1 stored, clicking the style chosen before passes ChooseStyle's equality test and builds
  // with the new width.
  s.rzrdgrp01 = -1;
}

void SetPictureHeight(ComposerState& s, const std::string& text) {
  s.edt6 = text;
  s.rzrdgrp01 = -1;
}

}  // namespace lanye
