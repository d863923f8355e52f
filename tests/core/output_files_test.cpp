#include <gtest/gtest.h>

#include <filesystem>

#include "errors.h"
#include "output_files.h"
#include "test_support.h"

namespace lanye {
namespace {

using test::InTempFolder;

TEST(LineBreaks, LoneCrAndLoneLfBecomeCrLf) {
  struct Case { std::string in, out; };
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

TEST(JoinEntries, EveryEntryIsFollowedByCrLf) {
  EXPECT_EQ(JoinEntries({}), "");
  EXPECT_EQ(JoinEntries({""}), "\r\n");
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
  WriteBytes("内容.html", std::string(1000, 'x'));
  SaveTextFile(kContentHtml, "ab");
  EXPECT_EQ(ReadBytes("内容.html"), "ab");
}

TEST_F(Files, LoadDecodesGbk) {
  WriteBytes("内容.txt", "\xC4\xDA\r\n");
  EXPECT_EQ(LoadTextFile(kContentTxt), "内\r\n");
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
  DropToOrdinaryUser();
  EXPECT_THROW(
      {
        try {
          SaveTextFile(kContentHtml, "new");
        } catch (const EFCreateError& e) {
          EXPECT_EQ(std::string(e.what()), "Cannot create file \"" +
                                               (dir_ / "内容.html").string() +
                                               "\". Permission denied");
          throw;
        }
      },
      EFCreateError);
  EXPECT_EQ(ReadBytes("内容.html"), "old");
}

TEST_F(Files, OpenErrorNamesTheFullPath) {
  try {
    LoadTextFile(kContentTxt);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + (dir_ / "内容.txt").string() +
                                         "\". No such file or directory");
  }
}

TEST_F(Files, PreviewTargetIsTheWorkingFolderJoinedWithTheName) {
  EXPECT_EQ(PreviewTarget(), dir_.string() + "/内容.html");
}

}  // namespace
}  // namespace lanye
