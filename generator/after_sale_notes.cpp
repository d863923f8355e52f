#include "generators.h"
#include "templates.h"

namespace lanye {

void GenerateAfterSaleNotes(ComposerState& s) {
  // With no style chosen the code already held stays, to be previewed again.
  if (s.rzrdgrp08 == 0) s.edt08 = TemplateText("lblbidu");
  if (s.rzrdgrp08 == 1) s.edt08 = TemplateText("lblwenda");
}

}  // namespace lanye
