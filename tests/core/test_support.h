#pragma once
// Shared fixtures of the core tests: a recording window and a private
// working folder for the two output files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "generator/window_services.h"

namespace lanye::test {

struct RecordingWindow : WindowServices {
  struct Call {
    std::string what;  // "Navigate", "Writeln", "Clipboard", "Message"
    std::string text;
    std::string caption;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;

  void Navigate(const std::string& target) override { calls.push_back({"Navigate", target, ""}); }
  void DocumentWriteln(const std::string& text) override { calls.push_back({"Writeln", text, ""}); }
  void CopyToClipboard(const std::string& text) override { calls.push_back({"Clipboard", text, ""}); }
  void ShowMessage(const std::string& text, const std::string& caption) override {
    calls.push_back({"Message", text, caption});
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& c : calls) n += c.what == what;
    return n;
  }
};

// Non-overlapping occurrences of `what` in `text`, scanned from the left.
inline int Count(std::string_view text, std::string_view what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
    ++n;
  return n;
}

// Runs each test in a fresh, empty working folder.
class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "lanye-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    ::chmod(dir_.c_str(), 0777);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    if (::geteuid() != 0 && ::getuid() == 0) {
      ASSERT_EQ(::seteuid(0), 0);
    }
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::all, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  static std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }
  // Root ignores file permissions; act as an ordinary user for such checks.
  static void DropToOrdinaryUser() {
    if (::getuid() == 0) {
      ASSERT_EQ(::seteuid(65534), 0);
    }
  }
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

}  // namespace lanye::test
