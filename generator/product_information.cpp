#include "generators.h"
#include "templates.h"

namespace lanye {

void GenerateProductInformation(ComposerState& s) {
  static constexpr const char* kTexts[] = {"lbl003", "lblcanshu2", "lblcanshu3"};
  // With no style chosen the code already held stays, to be previewed again.
  if (s.rzrdgrp03 >= 0 && s.rzrdgrp03 < 3) s.edt03 = TemplateText(kTexts[s.rzrdgrp03]);
}

}  // namespace lanye
