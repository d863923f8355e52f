/*
 * Fills edt05 with the HTML of the picture style chosen in rzrdgrp05. Styles 0 and 3 are assembled
 * around sample picture addresses, while 1 and 2 come whole from stored templates.
 */
#include <string>

#include "generators.h"
#include "sample_addresses.h"
#include "templates.h"

namespace lanye {
namespace {

std::string OneRowText() {
  // Starting from a std::string makes each + join text, since two plain character pointers cannot
  // be added.
  return std::string(
             R"(<table  style="font-family:Microsoft YaHei; font-size:16px" width="100%" border="0" cellpadding="0" cellspacing="0"><tr><td height="100"><img src=")") +
         sample::kPictureC +
         R"(" alt=" 750-1.jpg"/></td></tr><tr><td height="65">【 钉扣设计 】隐藏的钉扣设计简单实用又不影响全衣美感，更能体现全衣的极简品质。！</td></tr></table>)";
}

std::string TwoPictureText() {
  // The same picture fills both cells.
  return std::string(R"(<table width="100%" border="0"><tr><td align="left"><img src=")") +
         sample::kPictureD + R"(" alt=" 385-1.jpg"/></td><td align="right"><img src=")" +
         sample::kPictureD + R"(" alt=" 385-1.jpg"/></td></tr></table>)";
}

}  // namespace

void GeneratePictureList(ComposerState& s) {
  switch (s.rzrdgrp05) {
    case 0: s.edt05 = OneRowText(); break;
    case 1: s.edt05 = TemplateText("lbltuwen2"); break;
    case 2: s.edt05 = TemplateText("lbltuwen3"); break;
    case 3: s.edt05 = TwoPictureText(); break;
    default: break;  // no style chosen: the code already held stays
  }
}

}  // namespace lanye
