/*
 * Applies the seller's style, shop type and picture size inputs to the composer state. ChooseStyle
 * and RerunStyle share one path that ends in the preview, while the setters only write fields. The
 * size setters also reset the choice that ChooseStyle compares with.
 */
#include "composer.h"

#include <stdexcept>

#include "catalogue.h"
#include "previews.h"

namespace lanye {
namespace {

void RunGeneratorAndPreview(ComposerState& s, WindowServices& w, const ModuleEntry& m) {
  // A generator that throws skips the preview; what it did before stays done.
  if (m.generator) m.generator(s);
  if (m.stylePreview) PreviewStyle(s, w, s.*(m.codeField));
}

const ModuleEntry& StyledModule(int module) {
  const ModuleEntry& m = Module(module);
  if (!m.styleChoice) throw std::out_of_range("module has no style group");
  return m;
}

}  // namespace

void ChooseStyle(ComposerState& s, WindowServices& w, int module, int index) {
  const ModuleEntry& m = StyledModule(module);
  if (index < 0 || static_cast<std::size_t>(index) >= m.styles.size())
    throw std::out_of_range("no such style item");
  int& choice = s.*(m.styleChoice);
  // A second click on the chosen item ends here; RerunStyle has no such test.
  if (choice == index) return;
  choice = index;
  RunGeneratorAndPreview(s, w, m);
}

void RerunStyle(ComposerState& s, WindowServices& w, int module) {
  RunGeneratorAndPreview(s, w, StyledModule(module));
}

void SetShopType(ComposerState& s, int choice) {
  if (choice != 0 && choice != 1) return;  // a click beside the items
  s.rzrdgrpleixing = choice;
  s.lblleixing = choice == 0 ? "750" : "790";
}

void SetPictureWidth(ComposerState& s, const std::string& text) {
  s.cbb1 = text;
  // With -1 stored, the next ChooseStyle for module 1 gets past its equality test even for the
  // item chosen before.
  s.rzrdgrp01 = -1;
}

void SetPictureHeight(ComposerState& s, const std::string& text) {
  s.edt6 = text;
  s.rzrdgrp01 = -1;
}

}  // namespace lanye
