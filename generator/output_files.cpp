#include "output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "errors.h"
#include "gbk_text.h"

namespace lanye {
namespace {

std::string SystemErrorText(int err) { return std::strerror(err); }

[[noreturn]] void ThrowCreate(const std::string& name, int err) {
  throw EFCreateError("Cannot create file \"" + ExpandFileName(name) + "\". " + SystemErrorText(err));
}

[[noreturn]] void ThrowOpen(const std::string& name, int err) {
  throw EFOpenError("Cannot open file \"" + ExpandFileName(name) + "\". " + SystemErrorText(err));
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string CurrentFolder() {
  std::unique_ptr<char, decltype(&std::free)> p(::getcwd(nullptr, 0), &std::free);
  // A deleted working folder has no name; callers then fail on the file itself.
  return p ? std::string(p.get()) : std::string();
}

std::string ExpandFileName(const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  std::string dir = CurrentFolder();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir + name;
}

std::string PreviewTarget() {
  std::string dir = CurrentFolder();
  return dir + "/" + kContentHtml;
}

void SaveTextFile(const std::string& name, std::string_view utf8) {
  const std::string bytes = Utf8ToGbk(utf8);
  Fd f{::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (f.fd < 0) ThrowCreate(name, errno);
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(f.fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowCreate(name, errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0) ThrowCreate(name, errno);
}

std::string LoadTextFile(const std::string& name) {
  Fd f{::open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) ThrowOpen(name, errno);
  struct stat st {};
  if (::fstat(f.fd, &st) == 0 && S_ISDIR(st.st_mode)) ThrowOpen(name, EISDIR);
  std::string bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOpen(name, errno);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  return GbkToUtf8(bytes);
}

std::string JoinEntries(const std::vector<std::string>& entries) {
  std::size_t total = 0;
  for (const auto& e : entries) total += e.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& e : entries) {
    out += e;
    out += "\r\n";
  }
  return out;
}

std::string NormalizeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t brk = text.find_first_of("\r\n", i);
    if (brk == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, brk - i));
    out += "\r\n";
    // CR LF is one break; a lone CR or a lone LF becomes one too.
    i = brk + (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n' ? 2 : 1);
  }
  return out;
}

}  // namespace lanye
