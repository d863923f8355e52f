#include <stdexcept>

#include "generator/generators.h"
#include "generator/html_pieces.h"

namespace lanye {

// Width, colour and label go in exactly as typed: the seller may put any
// CSS or markup there on purpose.
std::string BuildSeparatorBar(const ComposerState& s, int style) {
  // The markup supplies the unit, so this text should be a bare number such as "750".
  const std::string& pw = s.lblleixing;
  const std::string& c = s.edt2;
  const std::string& t = s.edtname02;
  switch (style) {
    case 0:
      // With CSS content-box sizing the left padding adds to the width: 750 makes a bar 765 pixels
      // wide.
      return Join({"<div style=\"height:35px;width:", pw, "px; line-height:35px; background-color:", c,
                   "; font-size:16px; font-family:Microsoft YaHei; padding-left:15px; ",
                   "color:#FFF;font-weight:600; margin-bottom:20px;margin-top:20px;\">", t, "</div>"});
    case 1:
      return Join({"<div style=\"height:80px;width:", pw,
                   "px;  line-height:80px; font-size:33px; font-family:Microsoft YaHei; padding-left:15px; "
                   "color:#fff;font-weight:100; text-align:center; background-color:",
                   c, ";margin-bottom:20px;margin-top:20px;\"> &equiv; ", t, " &equiv; </div>"});
    case 2:
      // The table serves to centre the square badge, whose "01" is fixed text. The colour fills
      // only the badge; the label below it is always grey.
      return Join(
          {"<table style=\"margin-top:20px;\" width=\"", pw,
           "\" height=\"120\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>",
           "<td align=\"center\" valign=\"top\"><div style=\"height:100px; width:100px; background-color:", c,
           ";",
           " text-align:center; line-height:100px; font-size:50px; color:#FFF; font-family:Impact;border:3px "
           "solid;border-radius:20px;-moz-border-radius:20px;\">01</div></td>",
           "</tr></table>",
           "<div style=\"line-height:40px; font-size:36px; font-family:Microsoft YaHei;text-align:center; "
           "color:#666\">— ",
           t, " —</div> ",
           "<div style=\"line-height:40px; font-size:16px;text-align:center;font-family:Microsoft YaHei; "
           "color:#999;margin-bottom:20px;\">这里是一段简介信息部分，简介描述标题信息</div>"});
    case 3:
      // The colour is used three times: for the solid rule, the dotted rule and the label. Label
      // and slogan float to opposite sides, and since floats add no height to their parent, the
      // fixed heights of 47 and 40 keep the rules below them.
      return Join({"<div style=\"width:", pw, "px; height:47px; border-bottom:3px ", c,
                   " solid;margin-bottom:20px;margin-top:20px;\">",
                   "<div style=\" height:40px;line-height:40px; font-size:16px;font-family:Microsoft YaHei; "
                   "border-bottom:",
                   c, " 1px   dotted\">", "<div style=\"font-size:23px; color:", c,
                   "; line-height:40px; float:left\"> ", t, " </div>",
                   "<div  style=\"font-size:14px; float:right; "
                   "color:#999;line-height:40px;\">我们带给您的，只有精品 ! </div></div></div>"});
    // An unknown style is an error, not an empty bar.
    default: throw std::out_of_range("no separator-bar style " + std::to_string(style));
  }
}

}  // namespace lanye
