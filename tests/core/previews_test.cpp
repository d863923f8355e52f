/*
 * Follows the preview operations through their effects in order: buffer, files, window.
 * PreviewStyle puts the code in mmo1, writes the HTML file and navigates. PreviewPage writes the
 * joined entries to the text file, then fills mmo1 with the text whose breaks are repaired, writes
 * the HTML file and navigates. A failure at one step leaves the earlier effects in place and
 * prevents the later ones, and the error tests pin down where that line runs. ExtractCode depends
 * on mmo1 alone, so it works even after a failed write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/errors.h"
#include "generator/previews.h"
#include "generator/project_list.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

using Call = test::RecordingWindow::Call;

class Previews : public test::InTempFolder {
 protected:
  // Builds the expected path by hand rather than through the code under test; the plain "/" is
  // right because the temporary folder is not the root.
  std::string Target() const { return dir_.string() + "/内容.html"; }
  ComposerState s;
  test::RecordingWindow w;
};

TEST_F(Previews, StylePreviewCopiesTheCodeWritesTheFileAndNavigates) {
  // A module never generated previews its start text.
  RerunStyle(s, w, 3);
  EXPECT_EQ(s.mmo1, "edtguanlian");
  EXPECT_EQ(ReadBytes("内容.html"), "edtguanlian");
  // A recorded call is its kind, its text and a second text that only Message fills, here with the
  // window title.
  EXPECT_EQ(w.calls, (std::vector<Call>{{"Navigate", Target(), ""}}));
}

TEST_F(Previews, StylePreviewKeepsLineBreaksAndWritesGbk) {
  PreviewStyle(s, w, "内\n容\r\n");
  EXPECT_EQ(s.mmo1, "内\n容\r\n");
  // Unlike the page preview, a style preview repairs no line breaks: the lone LF reaches both the
  // buffer and the file.
  EXPECT_EQ(ReadBytes("内容.html"), "\xC4\xDA\n\xC8\xDD\r\n");
}

TEST_F(Previews, TwoStylePreviewsRewriteTheFileAndNavigateTwice) {
  // The first text is the longer one, so leftover bytes of it would show up in the file.
  PreviewStyle(s, w, "first, the longer one");
  PreviewStyle(s, w, "second");
  EXPECT_EQ(ReadBytes("内容.html"), "second");
  EXPECT_EQ(w.Count("Navigate"), 2);
  EXPECT_EQ(w.calls[0], w.calls[1]);
}

TEST_F(Previews, PagePreviewFileFormsByteForByte) {
  struct Case {
    std::vector<std::string> entries;
    std::string txt;
    std::string page;
  };
  // For {"a", "b\nc"} the text file keeps the lone LF inside the second entry, while the page and
  // the buffer get CRLF there. Both files end each entry with CRLF, and an empty list gives two
  // empty files.
  const Case cases[] = {
      {{"a", "b\nc"}, "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
      {{"x\r\n"}, "x\r\n\r\n", "x\r\n\r\n"},
      {{"1", "2", "3"}, "1\r\n2\r\n3\r\n", "1\r\n2\r\n3\r\n"},
      {{""}, "\r\n", "\r\n"},
      {{"r\rs"}, "r\rs\r\n", "r\r\ns\r\n"},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.txt);
    s.lstdaima = c.entries;
    // The two lists run in parallel, so the labels are given the same length as the code. Their
    // text would be easy to spot if it ever reached a file.
    s.lstlei.assign(c.entries.size(), "  LABEL-never-written");
    w.calls.clear();
    PreviewPage(s, w);
    EXPECT_EQ(ReadBytes("内容.txt"), c.txt);
    EXPECT_EQ(ReadBytes("内容.html"), c.page);
    EXPECT_EQ(s.mmo1, c.page);
    EXPECT_EQ(w.calls, (std::vector<Call>{{"Navigate", Target(), ""}}));
  }
}

TEST_F(Previews, PagePreviewWritesChineseInGbk) {
  s.lstdaima = {"优惠券"};
  s.lstlei = {"  x"};
  PreviewPage(s, w);
  EXPECT_EQ(ReadBytes("内容.txt"), "\xD3\xC5\xBB\xDD\xC8\xAF\r\n");
  EXPECT_EQ(s.mmo1, "优惠券\r\n");
}

// The breaks are mended beside two-byte characters too, and "内容.html"
// holds the GBK form of exactly what the buffer holds.
TEST_F(Previews, PagePreviewMendsLineBreaksBesideChineseCharacters) {
  // Joined, the end of the first entry and the start of the second read CR, CRLF, LF. These are
  // three breaks, so the repaired page has three CRLF between the two characters.
  s.lstdaima = {"内\n容\r", "\n券"};
  s.lstlei = {"  x", "  y"};
  PreviewPage(s, w);
  EXPECT_EQ(ReadBytes("内容.txt"), "\xC4\xDA\n\xC8\xDD\r\r\n\n\xC8\xAF\r\n");
  EXPECT_EQ(s.mmo1, "内\r\n容\r\n\r\n\r\n券\r\n");
  EXPECT_EQ(ReadBytes("内容.html"), "\xC4\xDA\r\n\xC8\xDD\r\n\r\n\r\n\xC8\xAF\r\n");
}

TEST_F(Previews, ExtractionCopiesTheBufferAndConfirms) {
  ExtractCode(s, w);
  EXPECT_EQ(w.calls,
            (std::vector<Call>{{"Clipboard", "mmo1\r\n", ""}, {"Message", "代码已经提取", "提示信息"}}));
  EXPECT_FALSE(Exists("内容.html"));
}

TEST_F(Previews, ExtractionOfAnEmptyBufferPutsTheEmptyTextOnTheClipboard) {
  PreviewPage(s, w);  // empty list: empty buffer
  w.calls.clear();
  ExtractCode(s, w);
  EXPECT_EQ(w.calls, (std::vector<Call>{{"Clipboard", "", ""}, {"Message", "代码已经提取", "提示信息"}}));
}

TEST_F(Previews, StartHintWritesIntoABlankPageAndLeavesNoFile) {
  ShowStartHint(w);
  EXPECT_EQ(w.calls, (std::vector<Call>{{"Navigate", "about:blank", ""},
                                        {"Writeln", "点击左边的标签，右侧选择样式即可预览", ""}}));
  EXPECT_FALSE(Exists("内容.html"));
  EXPECT_FALSE(Exists("内容.txt"));
  // The hint goes straight into the window, so the buffer keeps its start text and a later
  // extraction would not pick up the hint.
  EXPECT_EQ(s.mmo1, "mmo1\r\n");
}

TEST_F(Previews, DividerLineAfterAPagePreviewLeavesThePage) {
  s.lstdaima = {"page"};
  s.lstlei = {"  x"};
  PreviewPage(s, w);
  // Forgets the page's own Navigate, so that the check below sees only what the divider choice
  // does.
  w.calls.clear();
  ChooseStyle(s, w, 11, 1);
  EXPECT_EQ(s.mmo1, "page\r\n");
  EXPECT_EQ(ReadBytes("内容.html"), "page\r\n");
  EXPECT_TRUE(w.calls.empty());
  ExtractCode(s, w);
  EXPECT_EQ(w.calls[0].text, "page\r\n");
}

TEST_F(Previews, ReadOnlyHtmlFailsAfterTheBufferTookTheCode) {
  WriteBytes("内容.html", "old");
  std::filesystem::permissions("内容.html", std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
  // Must come after the file is made and its mode set; as root the write would succeed in spite of
  // the mode.
  DropToOrdinaryUser();
  try {
    PreviewStyle(s, w, "new code");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + Target() + "\". Permission denied");
  }
  EXPECT_EQ(s.mmo1, "new code");
  EXPECT_TRUE(w.calls.empty());  // the view keeps its page
  ExtractCode(s, w);
  EXPECT_EQ(w.calls[0].text, "new code");
}

TEST_F(Previews, UnwritableFolderStopsThePagePreviewBeforeAnythingChanged) {
  s.lstdaima = {"a"};
  s.lstlei = {"  a"};
  // Without write permission on the folder no new file can be made in it, and neither output file
  // exists yet. The text file comes first, so the operation fails there, before the buffer is
  // touched.
  std::filesystem::permissions(dir_,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                   std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  DropToOrdinaryUser();
  EXPECT_THROW(PreviewPage(s, w), EFCreateError);
  EXPECT_EQ(s.mmo1, "mmo1\r\n");
  EXPECT_TRUE(w.calls.empty());
  EXPECT_EQ(s.lstdaima.size(), 1u);
}

TEST_F(Previews, ReadOnlyHtmlStopsThePagePreviewAfterTheBufferWasReplaced) {
  // Only the HTML file is locked and the folder stays writable. So the text file is written and
  // the buffer replaced before the second write fails, which leaves the new text file beside the
  // old page.
  WriteBytes("内容.html", "old");
  std::filesystem::permissions("内容.html", std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
  s.lstdaima = {"a"};
  s.lstlei = {"  a"};
  DropToOrdinaryUser();
  EXPECT_THROW(PreviewPage(s, w), EFCreateError);
  EXPECT_EQ(ReadBytes("内容.txt"), "a\r\n");
  EXPECT_EQ(s.mmo1, "a\r\n");
  EXPECT_EQ(ReadBytes("内容.html"), "old");
  EXPECT_TRUE(w.calls.empty());
}

TEST_F(Previews, TheNextOperationWorksAgainAfterAFileError) {
  // A folder of the same name blocks the file; once it is gone, the same state and window must
  // work with no reset.
  std::filesystem::create_directory("内容.html");
  EXPECT_THROW(PreviewStyle(s, w, "x"), EFCreateError);
  std::filesystem::remove("内容.html");
  PreviewStyle(s, w, "y");
  EXPECT_EQ(ReadBytes("内容.html"), "y");
}

// A working folder deleted under the program: the error names the file in
// the folder it was, says why, and the operation changes nothing it should not.
TEST_F(Previews, DeletedWorkingFolderGivesAPlainCreateError) {
  s.lstdaima = {"a"};
  s.lstlei = {"  a"};
  std::filesystem::remove(dir_);
  const auto expected = [&](const char* name) {
    return "Cannot create file \"" + (dir_ / name).string() + "\". The working folder no longer exists";
  };
  // A full copy, so that the comparison below covers every field and not just the buffer.
  const ComposerState before = s;
  try {
    PreviewPage(s, w);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), expected("内容.txt"));
  }
  EXPECT_TRUE(s == before);
  try {
    PreviewStyle(s, w, "x");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), expected("内容.html"));
  }
  EXPECT_EQ(s.mmo1, "x");  // the buffer took the code before the write
  EXPECT_EQ(s.lstdaima, before.lstdaima);
  EXPECT_TRUE(w.calls.empty());
  // Restores the path that the test removed, as the fixture's folder.
  std::filesystem::create_directory(dir_);
}

}  // namespace
}  // namespace lanye
