#pragma once
// The one record that holds everything between two user actions. Each field
// is named after the window control that shows it; start values are those
// the window's resources give the controls.

#include <cstdint>
#include <string>
#include <vector>

namespace lanye {

struct ComposerState {
  // Shop type: -1 none, 0 marketplace shop, 1 Tmall shop.
  int rzrdgrpleixing = -1;
  // Page width text, always "750" or "790".
  std::string lblleixing = "750";

  // Related sales: picture width and height, any text.
  std::string cbb1 = "180";
  std::string edt6 = "300";
  bool cbb1Enabled = true;
  bool edt6Enabled = true;

  // Separator bar colour and label text.
  std::string edt2 = "#000";
  std::string edtname02 = "自定义标签";
  // Coupon colour text.
  std::string edtyouhuiquancolor = "#F30";
  // Custom module name and code (multi-line).
  std::string edt10 = "自定义名";
  std::string mmo10;

  // Style choices: -1 none, else the index of the chosen style item.
  int rzrdgrp01 = -1;
  int rzrdgrp02 = -1;
  int rzrdgrp03 = -1;
  int rzrdgrp04 = -1;
  int rzrdgrp05 = -1;
  int rzrdgrp06 = -1;
  int rzrdgrp07 = -1;
  int rzrdgrp08 = -1;
  int rzrdgrp09 = -1;
  int rzrdgrp11 = -1;

  // Code fields: the code each module's generator wrote last.
  std::string edt01 = "edt01";
  std::string edt02 = "edt02";
  std::string edt03 = "edtguanlian";
  std::string edt04 = "edtguanlian";
  std::string edt05 = "edtguanlian";
  std::string edt06 = "edtguanlian";
  std::string edt07 = "edtguanlian";
  std::string edt08 = "edtguanlian";
  std::string edt09 = "edtguanlian";
  std::string edt11 = "edtguanlian";

  // Current-code buffer: source of "内容.html" and of the clipboard copy.
  std::string mmo1 = "mmo1\r\n";

  // Project list: labels and code, always of equal length.
  std::vector<std::string> lstlei;
  std::vector<std::string> lstdaima;

  // Current colour of the one colour dialog dlgColor1, shared by both
  // pickers: black at start, changed only by a confirmed pick.
  std::uint32_t dlgColor1 = 0;

  bool operator==(const ComposerState&) const = default;
};

}  // namespace lanye
