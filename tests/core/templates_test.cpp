// The template texts of product information, size chart, product details,
// matching sale, picture list and after-sale notes, checked against their
// stated content: lines, begin and end bytes, tables of titles and values,
// runs of &nbsp;, pictures and their alternative texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/gbk_text.h"
#include "generator/sample_addresses.h"
#include "templates/templates.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

using Lines = std::vector<std::string>;

// Lines as the window's memo shows them: split at CR LF, a final CR LF ends
// the last line rather than opening an empty one.
Lines SplitLines(std::string_view text) {
  Lines lines;
  std::size_t from = 0;
  // Stepping by two passes over both bytes of the break. Two breaks in a row give an empty line,
  // while a lone CR or LF does not split and stays in its line.
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string_view::npos; from = at + 2)
    lines.emplace_back(text.substr(from, at - from));
  // Text that ends with a break leaves nothing here: "a" with one CR LF gives one line, with two
  // it gives two, the second empty. Empty text gives no lines. Whether a final break exists must
  // therefore be checked apart.
  if (from < text.size()) lines.emplace_back(text.substr(from));
  return lines;
}

// The lines without their indenting blanks (where the indentation is free).
Lines Unindented(std::string_view text) {
  Lines lines = SplitLines(text);
  // For an empty line or one of blanks only, find_first_not_of gives npos and erase(0, npos)
  // empties it, so it stays in the list as an empty entry. Tabs and blanks at the end of a line
  // are kept and compared.
  for (std::string& l : lines) l.erase(0, l.find_first_not_of(' '));
  return lines;
}

// Every value of `attr="..."` in order.
std::vector<std::string> AttributeValues(std::string_view text, std::string_view attr) {
  // The opening quote is part of the search text, so a value written without double quotes is not
  // found.
  const std::string open = std::string(attr) + "=\"";
  std::vector<std::string> values;
  for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
    // Only the attribute itself, not the tail of a longer name.
    if (at > 0 && text[at - 1] != ' ') continue;
    // The value runs up to the next double quote and keeps its leading blank. Without a closing
    // quote the length becomes very large and substr cuts it to the rest of the text.
    const std::size_t start = at + open.size();
    values.emplace_back(text.substr(start, text.find('"', start) - start));
  }
  return values;
}

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The file test demands a file for each of these names and lets further files be present. A
// template left out here is still compared while its file exists, but its absence would go
// unnoticed.
const char* const kNames[] = {"lbl003",   "lblcanshu2", "lblcanshu3", "lblmorenchima", "lblxijie01",
                              "lbldapei", "lbltuwen2",  "lbltuwen3",  "lblbidu",       "lblwenda"};

// ---------------------------------------------------------------- shape

TEST(TemplateTexts, BeginEndLineCountAndNbspRuns) {
  // Describes a text as leading bytes, body and trailing bytes. Breaks outside the body are held
  // apart because SplitLines drops a final one. The line count covers the body alone, the entity
  // count the whole text.
  struct Case {
    const char* name;
    const char* leading;   // bytes before the first line
    const char* first;     // first line, exactly
    const char* last;      // last line, exactly
    const char* trailing;  // bytes after the last line
    int lines;             // lines from first to last
    int nbsp;              // &nbsp; entities in the whole text
  };
  // The sums show how the counts arise. The size chart has a table line, five rows of seven lines
  // (row start, five cells, row end) and a closing line, 37 together. In lblbidu eight rows of
  // four lines, one more line for the break inside the returns note and the two table lines make
  // 35.
  const Case cases[] = {
      {"lbl003", "",
       R"(<table style="border-collapse:collapse;" width="790" border="1" bordercolor="#E6E6E6" cellpadding="0" cellspacing="0">)",
       "</table>", "", 41, 7 * 3},
      {"lblcanshu2", "",
       R"(<table style="border-collapse: collapse; font-size:14px; color:#666" width="100%"  border="1" bordercolor="#DFDFDF" cellpadding="0" cellspacing="0" >)",
       "</table>", "\r\n", 39, 9 * 3},
      {"lblcanshu3", "",
       R"(<table style="border-collapse:collapse; color:#666 " width="100%" border="0" bordercolor="#cccccc" cellpadding="0" cellspacing="0">)",
       "</table>", "\r\n", 83, 14 * 2},
      {"lblmorenchima", "",
       R"(<table style="font-size:14px;border-collapse:collapse;" width="100%" border="1" bordercolor="#666" cellpadding="0" cellspacing="0">)",
       "</table>", "\r\n\r\n", 1 + 5 * 7 + 1, 0},
      {"lblxijie01", "\r\n", R"(<table width="100%" border="0" cellpadding="0" cellspacing="0">)", "</table>",
       "\r\n", 1 + 5 + 8 * 3 + 1, 1},
      {"lbldapei", "",
       R"(<table style="line-height:26px; font-size:14px" width="100%" border="0" cellpadding="0" cellspacing="0">)",
       "</table>", "", 12, 1},
      {"lbltuwen2", "",
       R"(<table  style="font-family:Microsoft YaHei; font-size:15px" width="100%" border="0" cellpadding="0" cellspacing="0">)",
       "</table>", "", 10, 0},
      {"lbltuwen3", "",
       R"(<table  style="font-family:Microsoft YaHei; font-size:15px; padding:0px;background-color: #EBEBEB" width="100%" border="0" cellpadding="0" cellspacing="0">)",
       "</table>", "", 21, 0},
      {"lblbidu", "",
       R"(<table  style="font-size:14px; font-family:Microsoft YaHei; line-height:25px;border-collapse:collapse; color:#666666" width="100%" cellpadding="0" cellspacing="0" border="1" bordercolor="#DFDFDF">)",
       "</table>", "", 1 + 8 * 4 + 1 + 1, 0},
      {"lblwenda", "", R"(<div style="font-family:Microsoft YaHei">)", "</div>", "\r\n", 1 + 6 * 4 + 8 + 1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string_view text = TemplateText(c.name);
    const std::string leading = c.leading, trailing = c.trailing;
    // Guards the subtractions below: the sizes are unsigned, so a text shorter than its two ends
    // would wrap round to a huge position and substr would throw.
    ASSERT_GE(text.size(), leading.size() + trailing.size());
    EXPECT_EQ(text.substr(0, leading.size()), leading);
    EXPECT_EQ(text.substr(text.size() - trailing.size()), trailing);
    const std::string_view body = text.substr(leading.size(), text.size() - leading.size() - trailing.size());
    const Lines lines = SplitLines(body);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.first);
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
    // SplitLines alone would accept a stray break at the end of the body: "a" with CR LF is one
    // line to it, but one break plus one makes two here.
    EXPECT_EQ(test::Count(body, "\r\n") + 1, c.lines);  // the last line is not empty
    EXPECT_EQ(test::Count(text, "&nbsp;"), c.nbsp);
  }
}

// Walks the folder on disk, so an added html file is checked without a change here. The raw bytes
// are searched for lone breaks, compared with the embedded text of the same name, and sent through
// GBK and back.
TEST(TemplateFiles, EveryLineBreakIsCrLfAndEachFileIsEmbeddedAsIs) {
  namespace fs = std::filesystem;
  std::vector<std::string> seen;
  for (const fs::directory_entry& e : fs::directory_iterator(LANYE_TEMPLATES_DIR)) {
    if (e.path().extension() != ".html") continue;
    const std::string name = e.path().stem().string();
    SCOPED_TRACE(name);
    // Binary mode keeps CR LF as two bytes; in text mode Windows would turn it into LF and the
    // checks below would fail.
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Finds a CR without an LF after it; the next check finds an LF without a CR before it. The
      // index tests come first, so a CR as the last byte or an LF as the first fails without a
      // read outside the text.
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
      }
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
      }
    }
    EXPECT_EQ(TemplateText(name), bytes);
    // Readable UTF-8 that the GBK files carry without loss.
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(bytes)), bytes);
    seen.push_back(name);
  }
  // Without this search an empty folder or a missing file would pass, since the loop above would
  // have nothing to check for it.
  for (const char* name : kNames) EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name;
}

// The static texts spell the sample addresses out; they must stay those of
// sample_addresses.h, in order, each with its stated alternative text.
TEST(TemplateTexts, PicturesUseTheSampleAddressesWithTheirAlternativeTexts) {
  using Pictures = std::vector<std::pair<std::string, std::string>>;  // src, alt ("" = none)
  struct Case {
    const char* name;
    Pictures pictures;
  };
  // The order is that of the text, not of the constants: lblxijie01 shows pictures 3, 2 and 1
  // after the main one. An empty list demands that no src appears.
  const Case cases[] = {
      {"lbl003", {{sample::kProductPicture, " 380.jpg"}}},
      {"lblcanshu2", {{sample::kParameterPicture, " 300-300.jpg"}}},
      {"lblcanshu3", {{sample::kIntroductionPicture, ""}}},
      {"lblmorenchima", {}},
      {"lblxijie01",
       {{sample::kDetailsMainPicture, " 420-720.jpg"},
        {sample::kDetailsPicture3, " 140-3.jpg"},
        {sample::kDetailsPicture2, " 140-2.jpg"},
        {sample::kDetailsPicture1, " 140-1.jpg"}}},
      {"lbldapei", {{sample::kPictureA, " 190-300.jpg"}, {sample::kPictureA, " 190-300.jpg"}}},
      {"lbltuwen2", {{sample::kPictureD, " 750-1.jpg"}, {sample::kPictureD, " 750-1.jpg"}}},
      {"lbltuwen3", {{sample::kProductPicture, " 350-2.jpg"}, {sample::kProductPicture, " 350-2.jpg"}}},
      {"lblbidu", {}},
      {"lblwenda", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string_view text = TemplateText(c.name);
    std::vector<std::string> srcs, alts;
    // An empty alternative text means that the attribute is absent, so it adds no entry to alts.
    // An alt written with an empty value in the template would give an entry and fail the
    // comparison.
    for (const auto& [src, alt] : c.pictures) {
      srcs.push_back(src);
      if (!alt.empty()) alts.push_back(alt);
    }
    EXPECT_EQ(AttributeValues(text, "src"), srcs);
    EXPECT_EQ(AttributeValues(text, "alt"), alts);
    // Counts the tags themselves, so an additional image without a quoted src is noticed although
    // AttributeValues passes over it.
    EXPECT_EQ(test::Count(text, "<img"), static_cast<int>(c.pictures.size()));
    // No address of any other kind: no link, no further remote text.
    EXPECT_EQ(test::Count(text, "://"), static_cast<int>(c.pictures.size()));
    EXPECT_EQ(test::Count(text, "href"), 0);
  }
  // The three feature pictures of the product details differ from each other
  // and from the main picture.
  const std::string details[] = {sample::kDetailsMainPicture, sample::kDetailsPicture1,
                                 sample::kDetailsPicture2, sample::kDetailsPicture3};
  // Four pictures give six pairs. The array holds std::string, so the texts are compared and not
  // pointers.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(details[i], details[j]);
}

// ---------------------------------------------------------------- product information

struct Row {
  // Opening tags and texts of the two cells in one parameter row. The tags are kept for each row
  // because their attributes differ. A null valueCell marks a row whose value line the test writes
  // out itself.
  const char* titleCell;
  const char* valueCell;
  const char* title;
  const char* value;
};

// Builds lbl003 line by line: ten lines up to the start of the parameter table, four for each of
// the six rows, and seven for the note row and the closing tags, 41 together as in the shape test.
TEST(ProductInformationText, DefaultLayoutPictureLeftParametersRight) {
  const char* t1 = R"(<td height="35" align="center" valign="middle">)";
  const char* v1 = R"(<td height="35" align="left" valign="middle">)";
  const char* t2 = R"(<td width="17%" height="35" align="center" valign="middle">)";
  const char* v2 = R"(<td width="83%" height="35" align="left" valign="middle">)";
  // The first row alone lacks the 17% and 83% widths; the note row added after the loop reuses its
  // two cell tags.
  const Row rows[] = {
      {t1, v1, "名称：", "岚页描述排版器"}, {t2, v2, "品牌：", "岚页系列"}, {t2, v2, "型号：", "V1.0"},
      {t2, v2, "颜色：", "蓝色"},           {t2, v2, "材质：", "虚拟产品"}, {t2, v2, "产地：", "中国浙江"},
  };
  const std::string nbsp = Repeat("&nbsp;", 3);
  Lines expected = {
      R"(<table style="border-collapse:collapse;" width="790" border="1" bordercolor="#E6E6E6" cellpadding="0" cellspacing="0">)",
      "<tr>",
      std::string(R"(<td><img style="margin:10px;" src=")") + sample::kProductPicture +
          R"(" alt=" 380.jpg" width="350" height="350"/></td>)",
      R"(<td width="686" align="center" valign="top">)",
      R"(<table width="90%" border="0" cellpadding="0" cellspacing="0">)",
      "<tr>",
      R"(<td height="80" align="center" valign="middle"><span style="font-family:Microsoft YaHei; font-size:24px;color:#000">岚页描述排版器</span></td>)",
      "</tr>",
      "</table>",
      R"(<table style="font-size:14px; color:#333;border-collapse:collapse; color:#666; margin:10px;" width="90%" border="1"  bordercolor="#E6E6E6" cellpadding="0" cellspacing="0" >)",
  };
  for (const Row& r : rows) {
    expected.insert(expected.end(), {"<tr>", std::string(r.titleCell) + r.title + "</td>",
                                     std::string(r.valueCell) + nbsp + r.value + "</td>", "</tr>"});
  }
  // The note row stands apart since its value sits in a span, with the entities inside the span
  // and a blank before its closing tag. The inner table and the cell around it close on one line.
  expected.insert(expected.end(),
                  {"<tr>", std::string(t1) + "说明：</td>",
                   std::string(v1) + R"(<span style="line-height:25px; font-size:14px;color:#666">)" + nbsp +
                       "侧图片尺寸为 350*350 </span></td>",
                   "</tr>", "</table></td>", "</tr>", "</table>"});
  // Indentation is free for this text, but blanks inside a line count, such as the two before
  // bordercolor in the inner table.
  EXPECT_EQ(Unindented(TemplateText("lbl003")), expected);
}

// Builds lblcanshu2: the table line, nine rows of four lines, the picture cell and the closing
// line give 39. The four rows without a value still carry their three entities.
TEST(ProductInformationText, RightPictureLeftParameters) {
  const char* t = R"(<td width="80" height="33" align="center" valign="middle">)";
  const char* v = R"(<td height="33">)";
  const std::string nbsp = Repeat("&nbsp;", 3);
  // The first row has its own cell tags, with a blank before the closing bracket of the title cell
  // and a width on the value cell. The null cell marks the price row.
  const Row rows[] = {
      {R"(<td width="80" height="33" align="center" valign="middle" >)", R"(<td width="482" height="33">)",
       "品牌：", "岚页美工"},
      {t, v, "名称：", "岚页美工描述排版器"},
      {t, v, "规格：", "WIN7 /WIN XP"},
      {t, nullptr, "报价：", "19.9"},
      {t, v, "颜色：", ""},
      {t, v, "尺码：", ""},
      {t, v, "适合：", ""},
      {t, v, "保质：", ""},
      {t, v, "说明：", "如果感觉文字输入后比较靠前的边框 可以按键盘的空格键"},
  };
  Lines expected = {
      R"(<table style="border-collapse: collapse; font-size:14px; color:#666" width="100%"  border="1" bordercolor="#DFDFDF" cellpadding="0" cellspacing="0" >)"};
  // The rows are taken by reference because the first is recognised below by its address; a copy
  // would never equal &rows[0] and the picture cell would be left out.
  for (const Row& r : rows) {
    expected.push_back("<tr>");
    expected.push_back(std::string(r.titleCell) + "<strong>" + r.title + "</strong></td>");
    // The price cell has a blank before its entities.
    expected.push_back(r.valueCell ? std::string(r.valueCell) + nbsp + r.value + "</td>"
                                   : R"(<td height="33"> &nbsp;&nbsp;&nbsp;19.9</td>)");
    // The picture cell spans nine rows, so it appears once, after the two cells of the first row
    // and before that row closes. Another number of parameter rows would need another rowspan.
    if (&r == &rows[0])
      expected.push_back(
          std::string(
              R"(<td width="300" colspan="4" rowspan="9" align="center" valign="middle"><img src=")") +
          sample::kParameterPicture + R"(" alt=" 300-300.jpg"/></td>)");
    expected.push_back("</tr>");
  }
  expected.push_back("</table>");
  EXPECT_EQ(Unindented(TemplateText("lblcanshu2")), expected);
}

// Builds lblcanshu3: eight lines up to the end of the heading table, three parameter tables with
// six, four and four rows, a break tag between them, and two closing lines.
TEST(ProductInformationText, LeftPictureThreeParameterTables) {
  const char* table =
      R"(<table style="font-size: 14px; border-collapse: collapse; color: #333" width="80%" border="1" bordercolor="#DFDFDF" cellpadding="0" cellspacing="0">)";
  const char* wideTitle = R"(<td width="25%" height="35" align="center" valign="middle">)";
  const char* title = R"(<td height="35" align="center" valign="middle">)";
  const char* value = R"(<td height="35" align="left" valign="middle">)";
  const char* span =
      R"(<span style="font-size:15px;color:#000; font-weight:700;font-family: Microsoft YaHei;">)";
  struct Table {
    const char* headingCell;
    const char* span;
    const char* heading;
    std::vector<std::pair<const char*, const char*>> rows;
  };
  // The heading cells differ only in the place of bgcolor and the blanks before it, and the second
  // span has a blank before its closing quote. The comparison is exact, so the tags cannot be
  // shared.
  const Table tables[] = {
      {R"(<td height="35" colspan="2" align="center" valign="middle" bgcolor="#DFDFDF">)",
       span,
       "产品参数",
       {{"名称：", "岚页描述排版器"},
        {"品牌：", "岚页系列"},
        {"编号：", "V1.0"},
        {"颜色：", "蓝色 / 红色 /黑色"},
        {"材质：", "虚拟产品"},
        {"包装：", "电脑传送"}}},
      {R"(<td height="35" colspan="2" align="center" valign="middle"  bgcolor="#DFDFDF">)",
       R"(<span style="font-size:15px;color:#000; font-weight:700;font-family: Microsoft YaHei; ">)",
       "产品指数",
       {{"柔软：", "柔软"}, {"弹力：", "无弹"}, {"修身：", "修身"}, {"防风：", "防风"}}},
      {R"(<td height="35"  bgcolor="#DFDFDF" colspan="2" align="center" valign="middle">)",
       span,
       "洗涤说明",
       {{"水温：", "30摄氏度为宜"},
        {"熨烫：", "低温熨烫，最高110度"},
        {"晾干：", "请置于阴凉处，切勿暴晒"},
        {"洗涤：", "建议手洗，请勿机洗或干洗"}}},
  };
  Lines expected = {
      R"(<table style="border-collapse:collapse; color:#666 " width="100%" border="0" bordercolor="#cccccc" cellpadding="0" cellspacing="0">)",
      "<tr>",
      std::string(R"(<td width="420"><img src=")") + sample::kIntroductionPicture +
          R"(" width="420" height="720" style="margin:0px;"/></td>)",
      R"(<td align="center" valign="top"><table width="100%" border="0" cellpadding="0" cellspacing="0">)",
      "<tr>",
      R"(<td height="80" align="center" style="font-family:times new roman; font-size:24px"><span style="font-size:36px;font-family:impact" >INTRODUCTION</span> 2015</td>)",
      "</tr>",
      "</table>",
  };
  // A table takes five lines and four more for each row: 29, 21 and 21. With two break tags, eight
  // lines before and two after, that makes the 83 of the shape test.
  for (int k = 0; k < 3; ++k) {
    const Table& t = tables[k];
    if (k > 0) expected.push_back("<br>");
    expected.insert(
        expected.end(),
        {table, "<tr>", std::string(t.headingCell) + t.span + t.heading + "</span></td>", "</tr>"});
    for (std::size_t j = 0; j < t.rows.size(); ++j) {
      // The first table puts the 25% width on each title cell, the other two on their first row
      // only, so 6 + 1 + 1 of the 14 titles are wide.
      const char* titleCell = (k == 0 || j == 0) ? wideTitle : title;
      expected.insert(expected.end(),
                      {"<tr>", std::string(titleCell) + t.rows[j].first + "</td>",
                       std::string(value) + "&nbsp;&nbsp;" + t.rows[j].second + "</td>", "</tr>"});
    }
    // The last table closes on the same line as the cell that holds the three; the others leave
    // that cell open.
    expected.push_back(k == 2 ? "</table></td>" : "</table>");
  }
  expected.insert(expected.end(), {"</tr>", "</table>"});
  EXPECT_EQ(Unindented(TemplateText("lblcanshu3")), expected);
}

// Row titles end with the full-width colon, every one of them.
TEST(ProductInformationText, EveryTitleEndsWithTheFullWidthColon) {
  for (const char* name : {"lbl003", "lblcanshu2", "lblcanshu3"}) {
    SCOPED_TRACE(name);
    const std::string_view text = TemplateText(name);
    // A title ends at the cell tag or, in lblcanshu2, at the strong tag, so the two searches add
    // up without counting a title twice.
    EXPECT_EQ(test::Count(text, ":</td>") + test::Count(text, ":</strong>"), 0);
    // Seven is the six rows and the note row of lbl003, nine the rows beside the picture, and 14
    // the rows of the three tables, 6 + 4 + 4.
    EXPECT_EQ(test::Count(text, "：</td>") + test::Count(text, "：</strong>"),
              std::string_view(name) == "lbl003"       ? 7
              : std::string_view(name) == "lblcanshu2" ? 9
                                                       : 14);
  }
}

// ---------------------------------------------------------------- size chart, details, matching sale

TEST(FixedTemplateText, SizeChartFiveByFive) {
  // Five by five includes the heading row and the size column, so 50 stands in 4 * 4 cells. The
  // first heading cell is written out apart, as it has a blank before its closing bracket that
  // this tag lacks.
  const std::string head = R"(<td height="28" align="center" valign="middle" bgcolor="#666666">)";
  const std::string body = R"(<td height="28" align="center" valign="middle">)";
  Lines expected = {
      R"(<table style="font-size:14px;border-collapse:collapse;" width="100%" border="1" bordercolor="#666" cellpadding="0" cellspacing="0">)",
      R"(  <tr style=" font-weight:700; color:#FFF">)",
      R"(    <td height="28" align="center" valign="middle" bgcolor="#666666" >尺码</td>)",
  };
  for (const char* h : {"肩宽", "腰围", "胸围", "衣长"}) expected.push_back("    " + head + h + "</td>");
  expected.push_back("  </tr>");
  for (const char* size : {"M", "L", "XL", "2XL"}) {
    expected.push_back("  <tr>");
    expected.push_back("    " + body + size + "</td>");
    for (int i = 0; i < 4; ++i) expected.push_back("    " + body + "50</td>");
    expected.push_back("  </tr>");
  }
  expected.push_back("</table>");
  expected.push_back("");  // the second of the two final line breaks
  // SplitLines keeps the indentation, so the two and four blanks at the line starts count here,
  // unlike in the product information tests.
  EXPECT_EQ(SplitLines(TemplateText("lblmorenchima")), expected);
}

// The main picture and the spacer cell span nine rows, so after the first row only the third
// column goes on: heading, picture and text, three times over.
TEST(FixedTemplateText, ProductDetailsPictureSpacerAndThreeFeatures) {
  const std::string heading =
      R"(<td width="320" height="50" align="left" valign="middle" style="font-size:18px; font-family:Microsoft YaHei">)";
  const std::string picture = R"(<td width="320" height="140" align="left" valign="top"><img src=")";
  const std::string text3 =
      R"(<td width="320" height="50" align="left" valign="middle" style="font-size:12px; line-height:20px; color:#666">)";
  // Differs from text3 only by the missing blank before color. The numbers in the names are table
  // rows: text3 serves row 3, text69 rows 6 and 9.
  const std::string text69 =
      R"(<td width="320" height="50" align="left" valign="middle" style="font-size:12px; line-height:20px;color:#666">)";
  // Row 1 is not among these eight cells: its heading cell, written out below, has the style
  // attribute before the sizes and so cannot use the shared heading tag.
  const std::string rows2to9[] = {
      picture + sample::kDetailsPicture3 + R"(" alt=" 140-3.jpg"/></td>)",
      text3 + "全衣经过版形师多次的精心设计打扮，自然唯美，为您带来满满的气场和气质，引人注目。</td>",
      heading + "门襟设计</td>",
      picture + sample::kDetailsPicture2 + R"(" alt=" 140-2.jpg"/></td>)",
      text69 + "小翻领的设计立体时尚，精致甜美，更兼具了优雅与出众的气质。 </td>",
      heading + "口袋设计</td>",
      picture + sample::kDetailsPicture1 + R"(" alt=" 140-1.jpg"/></td>)",
      text69 + "不规则的腰间拼接线条加上大大方方的大口袋设计，使得极简的衣服不显寡淡。</td>",
  };
  Lines expected = {
      "",  // the text opens with a line break
      R"(<table width="100%" border="0" cellpadding="0" cellspacing="0">)",
      "  <tr>",
      std::string(R"(    <td width="420" rowspan="9"><img src=")") + sample::kDetailsMainPicture +
          R"(" alt=" 420-720.jpg"/></td>)",
      R"(    <td width="4%" rowspan="9" align="right" valign="top">&nbsp;</td>)",
      R"(    <td style="font-size:18px; font-family:Microsoft YaHei" width="320" height="50" align="left" valign="middle">唯美版型</td>)",
      "  </tr>",
  };
  for (const std::string& cell : rows2to9)
    expected.insert(expected.end(), {"  <tr>", "    " + cell, "  </tr>"});
  expected.push_back("</table>");
  EXPECT_EQ(SplitLines(TemplateText("lblxijie01")), expected);
}

TEST(FixedTemplateText, MatchingSaleTwoPicturesJoinedByAPlus) {
  const std::string picture = std::string(R"(    <td width="45%" align="center"><img src=")") +
                              sample::kPictureA + R"(" alt=" 190-300.jpg" width="250" height="396"/></td>)";
  const std::string point = "产品卖点： 本产品采用天然手工纺织而成，在随便写上一些关于卖点的词！";
  // The captions are equal but their cells are not: the left one is 50 high, the right one 40. The
  // cell under the plus sign holds one entity, so the row keeps three cells.
  const Lines expected = {
      R"(<table style="line-height:26px; font-size:14px" width="100%" border="0" cellpadding="0" cellspacing="0">)",
      "  <tr>",
      picture,
      R"(    <td width="10%" align="center"  style="font-size:76px; font-family:Microsoft YaHei">+</td>)",
      picture,
      "  </tr>",
      "  <tr>",
      R"(    <td style="padding:20px;" height="50" align="center">)" + point + "</td>",
      R"(    <td align="center">&nbsp;</td>)",
      R"(    <td style="padding:20px;" height="40" align="center">)" + point + "</td>",
      "  </tr>",
      "</table>",
  };
  // These lines would be the same with a final break; the empty trailing entry in the shape test
  // is what rules one out.
  EXPECT_EQ(SplitLines(TemplateText("lbldapei")), expected);
}

// ---------------------------------------------------------------- picture list

TEST(PictureListText, TwoColumnsOfPictureAndCaption) {
  const std::string caption = "钉扣设计简单实用又不影响全衣美感，更能体现全衣的极简品质。";
  const std::string d = sample::kPictureD;
  // Left and right cells differ in small ways: height 28 is given for the right picture only, and
  // the blank before padding-right stands only in the left caption cell, while the right one has a
  // blank before its closing bracket.
  const Lines expected = {
      R"(<table  style="font-family:Microsoft YaHei; font-size:15px" width="100%" border="0" cellpadding="0" cellspacing="0">)",
      "  <tr>",
      R"(    <td width="50%" align="left"><img src=")" + d + R"(" alt=" 750-1.jpg" width="385"/></td>)",
      R"(    <td width="50%" height="28" align="left"><img src=")" + d +
          R"(" alt=" 750-1.jpg" width="385"/></td>)",
      "  </tr>",
      "  <tr>",
      R"(    <td style="padding:14px 0; line-height:25px; padding-right:20px;">)" + caption + "</td>",
      R"(    <td style="padding:14px 0; line-height:25px;padding-right:20px;" >)" + caption + "</td>",
      "  </tr>",
      "</table>",
  };
  EXPECT_EQ(SplitLines(TemplateText("lbltuwen2")), expected);
}

TEST(PictureListText, PictureAndTextAlternating) {
  const std::string p = sample::kProductPicture;
  // Two tables with a paragraph tag between them, the picture on the left in the first and on the
  // right in the second. The two lines of four blanks belong to the text, and the long line of the
  // second table has no indentation, so trimming or indenting the template breaks the comparison.
  const Lines expected = {
      R"(<table  style="font-family:Microsoft YaHei; font-size:15px; padding:0px;background-color: #EBEBEB" width="100%" border="0" cellpadding="0" cellspacing="0">)",
      "  <tr>",
      R"(    <td width="50%" align="left"><img src=")" + p + R"(" alt=" 350-2.jpg"/></td>)",
      R"(    <td style="line-height:25px;padding:30px; color:#666; " width="50%" height="28" align="left">)",
      R"(    <span style="font-size:29px;color:#000; font-weight:700">唯美纽扣设计</span>)",
      "    <br><br>",
      "    钉扣设计简单实用又不影响全衣美感，更能体现全衣的极简品质钉扣设计简单实用又不影响全衣美感，"
      "更能体现全衣的极简品质。</td>",
      "  </tr>",
      "</table>",
      "<p>",
      R"(<table  style="font-family:Microsoft YaHei; font-size:15px; padding:0px; background-color: #EBEBEB" width="100%" border="0" cellpadding="0" cellspacing="0">)",
      "  <tr>",
      R"(    <td style="line-height:25px;padding:30px; color:#666; " width="50%" align="left">)",
      "    ",
      "    ",
      R"(    <span style="font-size:29px;color:#000; font-weight:700">唯美版型</span> )",
      "    <br><br>",
      // One one-byte comma in the middle; the rest is full-width.
      "全衣经过版形师多次的精心设计打扮，自然唯美，为您带来满满的气场和气质，引人目,"
      "全衣经过版形师多次的精心设计打扮，自然唯美，为您带来满满的气场和气质，引人注目。。</td>",
      R"(    <td  width="50%" height="28" align="right"><img src=")" + p + R"(" alt=" 350-2.jpg"/></td>)",
      "  </tr>",
      "</table>",
  };
  EXPECT_EQ(SplitLines(TemplateText("lbltuwen3")), expected);
}

// ---------------------------------------------------------------- after-sale notes

TEST(AfterSaleNotesText, SellersNotesEightLabelledRows) {
  const std::string box =
      R"(<div style="height:40px; background-color:#666666; line-height:40px; color:#FFF; margin:10px; font-weight:700; font-size:16px;">)";
  struct NoteRow {
    const char* labelCell;
    const char* label;
    const char* noteCell;
    const char* note;
  };
  // Only the first note cell has a width, and the two heights in a row need not agree: the
  // delivery row has 30 and 100. The returns note runs over two lines, with four blanks before its
  // point B.
  const NoteRow rows[] = {
      {R"(<td width="20%" height="40" align="center" valign="middle">)", "正品保障",
       R"(<td width="88%" height="30" valign="middle">)", "本店所售产品均为全新正品，质量保证，请放心购买！"},
      {R"(<td width="20%" height="100" align="center" valign="middle">)", "关于色差",
       R"(<td height="30" valign="middle">)",
       "商品照片都为专业摄影师拍摄后和后期修正调整，尽量与现实商品保持一致。但由于灯光、显示器色彩偏差及个人"
       "对颜色理解各有不同，"
       "导致少数实物可能会与照片存在色差，如无法接受请谨慎购买。最终颜色会以实际商品为准，谢谢亲的理解！"},
      {R"(<td width="20%" height="40" align="center" valign="middle">)", "关于尺寸",
       R"(<td height="30" valign="middle">)",
       "纯由我们手工测量，可能存在0.5cm的误差，请不能接受误差的朋友慎拍。"},
      {R"(<td width="20%" height="30" align="center" valign="middle">)", "关于配送",
       R"(<td height="100" valign="middle">)",
       "为了确保亲们能收到完好的宝贝，我们提醒亲们在签收快递的时候，注意检查包装是否完好，并且是否有被拆过的"
       "痕迹哦！"
       "提醒亲们应该与快递当面验收您的快递包裹！本店默认：韵达快递，如需发其它快递，请联系在线客服。"},
      {R"(<td width="20%" height="30" align="center" valign="middle">)", "7天退货",
       R"(<td height="120" valign="middle">)",
       "A."
       "本店支持7天无理由退换货服务（签收后起168小时内），如果您对我们的商品不满意，在保存商品及包装原样情况"
       "下以退换一次。"
       "商品及包装原样指：商品未使用过、有吊牌、未拆标、配件齐全、未改装过、无人为损坏、不影响二次销售。\r\n"
       "    B.因质量问题造成的退换货邮费由我们承担，非质量问题造成的退换货邮费由买家承担！"},
      {R"(<td width="20%" height="40" align="center" valign="middle">)", "发货时间",
       R"(<td height="30" valign="middle">)",
       "17点前付款的订单，当天发货，17点后付款的订单次日发货（大型活动期间，发货另行说明）"},
      {R"(<td width="20%" height="80" align="center" valign="middle">)", "发货快递",
       R"(<td height="30" valign="middle">)",
       "默认申通快递（除聚划算等大型活动外），如果亲所在的地区不在顺丰快递收送范围，亲可以直接联系在线客服协"
       "商快递"},
      {R"(<td width="20%" height="80" align="center" valign="middle">)", "收货提醒",
       R"(<td height="30" valign="middle">)",
       "请您务必在签收快递前，确认商品完好无损后再签收，如检验商品过程中发现缺货、少货，可以拒签并第一时间联"
       "系我们。"},
  };
  // Built as one string rather than as lines, because the returns note holds a CR LF of its own.
  // Comparing whole strings also shows that there is no final break.
  std::string expected =
      R"(<table  style="font-size:14px; font-family:Microsoft YaHei; line-height:25px;border-collapse:collapse; color:#666666" width="100%" cellpadding="0" cellspacing="0" border="1" bordercolor="#DFDFDF">)";
  // A row opens with the break that ends the line before it, so the first one joins the table line
  // directly and no break is left over after the last.
  for (const NoteRow& r : rows) {
    expected += std::string("\r\n  <tr>\r\n    ") + r.labelCell + box + r.label + "</div></td>\r\n    " +
                r.noteCell + R"(<div style="margin:0 20px;">)" + r.note + "</div></td>\r\n  </tr>";
  }
  expected += "\r\n</table>";
  EXPECT_EQ(TemplateText("lblbidu"), expected);
}

TEST(AfterSaleNotesText, QuestionsAndAnswersSixBlocks) {
  // The position of a block also selects its entry in blankLinesAfter, so both lists need six
  // entries.
  const std::pair<const char*, const char*> blocks[] = {
      {"问：为什么客服不回复我?",
       "答：由于大促期间，咨询量比较大，每个客服可能同时超过几十到上百个顾客咨询，我们客服旺旺随时超爆掉，"
       "可能会回复缓慢，敬请谅解!强烈建议亲们自助购物!"},
      {"问：为什么这么便宜，质量怎么样，和以前的是一样的吗?",
       "答：此次活动完全是亏本赚人气的，回馈广大新老顾客朋友的。我们每一批货都是同一厂家进货，质量我们都是严"
       "格把关的，"
       "正品保障，和以前正价商品一摸一样的，所以亲们完全不必担心质量问题哦!"},
      {"问：商品都是实物拍摄吗?有色差吗?",
       "答：我们保证我们所有的宝贝图片都是实物拍摄，我们已经尽量避免色差，颜色已经非常接近实物图了，"
       "但是拍摄时由于灯光的原因，以及网购每台电脑的显示器光亮程度不同导致颜色理解会有所不同，可能会存在少许"
       "色差。"
       "色差不作为之后退换的依据哦"},
      {"问：如何购买?聚划算团购价显示是59元，为什么我拍下是139呢?",
       "答：亲，只有通过聚划算的统一入口点“参团”购买，才能以59元包邮的优惠价格购买到此宝贝哦"},
      {"问：拍下后可以更改尺码、颜色、收货地址吗?",
       "答：请亲们在购买前仔细参考宝贝描述，拍下一率按照所拍的尺码、颜色、地址发货。我们的库存有限，有1000多"
       "件，"
       "所以库存都为真实库存，为保证每个拍下的亲都能顺利发货，所以一律不接受拍后更改订单信息和收货地址，"
       "请亲们在拍之前选好自己所要的颜色和尺码、填好正确的收货地址、联系方式，以避免不必要的麻烦"},
      {"问：我收到货了，不满意，请问可以退货吗?",
       "答:本店支持7天无理由退换货，收到货如果不满意，请在48小时内联系我们退换货，产品质量问题我们承担运费，"
       "但是由于您个人原因如不喜欢.尺码不合适.没有想象中的好等造成的退换货，需要您承担来回邮费。"
       "请当着快递面检查快递件无误后再签收。"},
  };
  // Eight lines in all. With six blocks of four lines and the two outer tags they make the 34
  // lines of the shape test.
  const int blankLinesAfter[] = {2, 2, 1, 1, 2, 0};
  Lines expected = {R"(<div style="font-family:Microsoft YaHei">)"};
  for (int i = 0; i < 6; ++i) {
    expected.insert(
        expected.end(),
        {R"(  <div style="font-size:14px; color:#666666; line-height:30px; padding:15px 0; border-bottom:#CCC dotted 1px">)",
         std::string(R"(    <div style="font-size:16px; font-weight:700; color:#000000">)") +
             blocks[i].first + "</div>",
         std::string("    <div>") + blocks[i].second + "</div>", "  </div>"});
    // Inserts that many copies; the 0 of the last block inserts nothing, so the outer closing tag
    // follows at once. The lines hold two blanks, and an empty line in the template would not
    // match.
    expected.insert(expected.end(), blankLinesAfter[i], "  ");
  }
  expected.push_back("</div>");
  const std::string_view text = TemplateText("lblwenda");
  EXPECT_EQ(SplitLines(text), expected);
  // SplitLines gives the same lines with or without a final break, so the break is checked on the
  // text itself.
  EXPECT_TRUE(text.ends_with("</div>\r\n"));
}

// One-byte and full-width punctuation stand exactly where the notes put them.
TEST(AfterSaleNotesText, OneByteAndFullWidthPunctuation) {
  const std::string_view qa = TemplateText("lblwenda");
  // The UTF-8 bytes of a full-width character are above 0x7F, so a search for a one-byte mark
  // cannot hit inside one. Questions 1, 2, 5 and 6 have one mark, questions 3 and 4 two.
  EXPECT_EQ(test::Count(qa, "?"), 8);  // every question mark
  EXPECT_EQ(test::Count(qa, "？"), 0);
  EXPECT_EQ(test::Count(qa, "!"), 3);  // answers 1 and 2
  EXPECT_EQ(test::Count(qa, "！"), 0);
  EXPECT_EQ(test::Count(qa, "答:"), 1);  // answer 6
  // Together with the single one-byte form this accounts for the six answers.
  EXPECT_EQ(test::Count(qa, "答："), 5);
  EXPECT_EQ(test::Count(qa, "如不喜欢.尺码不合适.没有"), 1);
  EXPECT_EQ(test::Count(qa, "“参团”"), 1);
  EXPECT_EQ(test::Count(qa, "\"参团\""), 0);
  const std::string_view notes = TemplateText("lblbidu");
  EXPECT_EQ(test::Count(notes, "!"), 0);
  // One each in the notes on genuine goods, colour and returns, and two in the one on delivery.
  EXPECT_EQ(test::Count(notes, "！"), 5);
  // The points of the returns note are marked with a letter and a one-byte full stop. The count
  // covers the whole text, markup included.
  EXPECT_EQ(test::Count(notes, "A."), 1);
  EXPECT_EQ(test::Count(notes, "B."), 1);
}

}  // namespace
}  // namespace lanye
