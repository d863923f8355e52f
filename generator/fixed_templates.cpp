/*
 * Turns a module's style choice into the HTML held in its code field, taken from a stored template
 * or, for the divider line, from a small table. A choice outside the known styles leaves the held
 * code untouched.
 */
#include "generators.h"
#include "templates.h"

namespace lanye {
namespace {

// The one-style modules: their only style copies the template whole.
void CopyTemplate(int choice, std::string& code, const char* name) {
  if (choice == 0) code = TemplateText(name);
}

}  // namespace

void GenerateSizeChart(ComposerState& s) { CopyTemplate(s.rzrdgrp04, s.edt04, "lblmorenchima"); }
void GenerateProductDetails(ComposerState& s) { CopyTemplate(s.rzrdgrp06, s.edt06, "lblxijie01"); }
void GenerateMatchingSale(ComposerState& s) { CopyTemplate(s.rzrdgrp07, s.edt07, "lbldapei"); }

void GenerateDividerLine(ComposerState& s) {
  static constexpr const char* kTables[] = {
      R"(<table width="100%" height="10" border="0" cellpadding="0" cellspacing="0"><tr><td></td></tr></table>)",
      R"(<table width="100%" height="20" border="0" cellpadding="0" cellspacing="0"><tr><td></td></tr></table>)",
      R"(<table width="100%" height="30" border="0" cellpadding="0" cellspacing="0"><tr><td></td></tr></table>)",
  };
  // The bounds keep -1 from indexing the table; choice 1, for example, stores the 20-high spacer.
  if (s.rzrdgrp11 >= 0 && s.rzrdgrp11 < 3) s.edt11 = kTables[s.rzrdgrp11];
}

}  // namespace lanye
