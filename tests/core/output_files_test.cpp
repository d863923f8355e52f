/*
 * Checks how texts become files and come back: line break repair, joining of list entries, GBK
 * conversion on saving, and the error texts when a file cannot be made or opened. Saving converts
 * to GBK and replaces the whole file, while loading hands back the raw bytes and leaves decoding
 * to GbkToUtf8. File names are relative, so results and messages depend on the current folder, and
 * several tests change or remove that folder on purpose.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "generator/errors.h"
#include "generator/gbk_text.h"
#include "generator/output_files.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

using test::InTempFolder;

TEST(LineBreaks, LoneCrAndLoneLfBecomeCrLf) {
  struct Case {
    std::string in, out;
  };
  // A CR directly followed by LF is one break, and any other CR or LF is a break of its own. So
  // "\r\r\n\n" reads as CR, CRLF, LF and gives three breaks.
  const Case cases[] = {
      {"", ""},
      {"a\r\nb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\rb", "a\r\nb"},
      {"a\n\rb", "a\r\n\r\nb"},  // LF CR is two line breaks
      {"\r\r\n\n", "\r\n\r\n\r\n"},
      {"end\r", "end\r\n"},
      {"end\n", "end\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeLineBreaks(c.in), c.out) << c.in;
}

// Long texts are passed several bytes at a time; a break is found wherever
// it stands, also beside bytes that differ from CR or LF in the top bit only.
TEST(LineBreaks, EveryPositionInALongerText) {
  struct Break {
    std::string in, out;
  };
  const Break breaks[] = {{"\n", "\r\n"}, {"\r", "\r\n"}, {"\r\n", "\r\n"}, {"\n\r", "\r\n\r\n"}};
  // 0x8D is CR (0x0D) and 0x8A is LF (0x0A) with the top bit set; in GBK text such values can
  // occur inside a two-byte character and must pass unchanged.
  for (const char* filler : {"a", "\x8D", "\x8A"}) {
    for (const Break& b : breaks) {
      // Runs to 20 inclusive, which gives 21 places: before the first filler byte, between any
      // two, and after the last.
      for (int at = 0; at <= 20; ++at) {
        SCOPED_TRACE(testing::Message()
                     << "filler " << int(filler[0]) << " break " << b.in.size() << " at " << at);
        std::string before, after;
        for (int i = 0; i < at; ++i) before += filler;
        for (int i = at; i < 20; ++i) after += filler;
        EXPECT_EQ(NormalizeLineBreaks(before + b.in + after), before + b.out + after);
      }
    }
    const std::string plain(24, filler[0]);
    EXPECT_EQ(NormalizeLineBreaks(plain), plain);
  }
}

TEST(JoinEntries, EveryEntryIsFollowedByCrLf) {
  EXPECT_EQ(JoinEntries({}), "");
  EXPECT_EQ(JoinEntries({""}), "\r\n");
  // The lone LF inside an entry stays as it is: joining only appends, and the repair of breaks is
  // a separate step.
  EXPECT_EQ(JoinEntries({"a", "b\nc"}), "a\r\nb\nc\r\n");
  EXPECT_EQ(JoinEntries({"x\r\n"}), "x\r\n\r\n");
}

class Files : public InTempFolder {};

TEST_F(Files, SaveWritesGbkWithNothingAdded) {
  SaveTextFile(kContentHtml, "内容");
  EXPECT_EQ(ReadBytes("内容.html"), "\xC4\xDA\xC8\xDD");
  SaveTextFile(kContentHtml, "");
  EXPECT_TRUE(Exists("内容.html"));
  EXPECT_EQ(ReadBytes("内容.html"), "");
}

TEST_F(Files, SaveReplacesALongerFile) {
  // The old content is longer than the new, so a write that did not cut the file would leave x
  // bytes behind "ab".
  WriteBytes("内容.html", std::string(1000, 'x'));
  SaveTextFile(kContentHtml, "ab");
  EXPECT_EQ(ReadBytes("内容.html"), "ab");
}

TEST_F(Files, LoadDecodesGbk) {
  WriteBytes("内容.txt", "\xC4\xDA\r\n");
  EXPECT_EQ(GbkToUtf8(LoadGbkFile(kContentTxt)), "内\r\n");
}

TEST_F(Files, CreateErrorNamesTheFullPathAndTheSystemReason) {
  std::filesystem::create_directory("内容.html");  // a file of that name cannot be made
  try {
    SaveTextFile(kContentHtml, "x");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + (dir_ / "内容.html").string() + "\". Is a directory");
  }
}

TEST_F(Files, ReadOnlyFileCannotBeCreated) {
  WriteBytes("内容.html", "old");
  std::filesystem::permissions("内容.html", std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
  // Mode bits do not hold back root, so the refusal can only be seen as an ordinary user. The file
  // and its mode are prepared before the switch, while the process still has its starting rights.
  DropToOrdinaryUser();
  EXPECT_THROW(
      {
        try {
          SaveTextFile(kContentHtml, "new");
        } catch (const EFCreateError& e) {
          EXPECT_EQ(std::string(e.what()),
                    "Cannot create file \"" + (dir_ / "内容.html").string() + "\". Permission denied");
          // Thrown again so that the surrounding EXPECT_THROW still sees it; the inner catch is
          // there only to check the message.
          throw;
        }
      },
      EFCreateError);
  EXPECT_EQ(ReadBytes("内容.html"), "old");
}

TEST_F(Files, OpenErrorNamesTheFullPath) {
  try {
    LoadGbkFile(kContentTxt);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file \"" + (dir_ / "内容.txt").string() + "\". No such file or directory");
  }
}

TEST_F(Files, PreviewTargetIsTheWorkingFolderJoinedWithTheName) {
  EXPECT_EQ(PreviewTarget(), dir_.string() + "/内容.html");
  std::filesystem::current_path("/");  // the root ends in its separator already
  EXPECT_EQ(PreviewTarget(), "/内容.html");
  EXPECT_EQ(ExpandFileName(kContentTxt), "/内容.txt");
}

TEST_F(Files, DeletedWorkingFolderIsNamedInTheErrors) {
  // Removes the current folder itself, which works only while it is empty, so no file may be
  // written before this point.
  std::filesystem::remove(dir_);
  // The path must come from a remembered folder name, since the system can no longer report the
  // current one.
  EXPECT_EQ(PreviewTarget(), dir_.string() + "/内容.html");
  try {
    SaveTextFile(kContentTxt, "x");
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + (dir_ / "内容.txt").string() +
                                         "\". The working folder no longer exists");
  }
  try {
    LoadGbkFile(kContentTxt);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + (dir_ / "内容.txt").string() +
                                         "\". The working folder no longer exists");
  }
  // Puts the folder back, so that its path exists again when the test ends.
  std::filesystem::create_directory(dir_);
}

// Made again under the same path, the folder is the working folder again:
// the next write lands there and reads back.
TEST_F(Files, WorkingFolderMadeAgainIsUsedAgain) {
  std::filesystem::remove(dir_);
  EXPECT_THROW(SaveTextFile(kContentHtml, "x"), EFCreateError);
  std::filesystem::create_directory(dir_);
  SaveTextFile(kContentHtml, "笑");
  // Read by its full path, which proves that the file is in the new folder and not merely
  // reachable by a relative name.
  EXPECT_EQ(ReadBytes((dir_ / "内容.html").string()), "\xD0\xA6");
  EXPECT_EQ(LoadGbkFile(kContentHtml), "\xD0\xA6");
  EXPECT_EQ(PreviewTarget(), dir_.string() + "/内容.html");
}

}  // namespace
}  // namespace lanye
