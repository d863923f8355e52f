#include "generator/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "generator/errors.h"
#include "generator/gbk_text.h"

namespace lanye {
namespace {

struct WorkingFolder {
  std::string path;  // empty when not even the kernel can tell it
  bool gone;         // the folder was deleted after the process entered it
};

WorkingFolder FindWorkingFolder() {
  std::unique_ptr<char, decltype(&std::free)> p(::getcwd(nullptr, 0), &std::free);
  if (p) return {p.get(), false};
  const bool gone = errno == ENOENT;
  // getcwd has no name for a deleted folder; the kernel still knows which it was.
  char link[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/cwd", link, sizeof link);
  std::string path = n > 0 && link[0] == '/' ? std::string(link, static_cast<std::size_t>(n)) : "";
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
  return {path, gone};
}

std::string SystemErrorText(int err) {
  // Plainer than "No such file or directory" for a folder deleted meanwhile.
  if (err == ENOENT && FindWorkingFolder().gone) return "The working folder no longer exists";
  return std::strerror(err);
}

// A working folder deleted and made again under its path is the seller's
// folder again: the process still sits in the deleted one, where nothing can
// be created, so it moves into the new one before a bare name is opened.
void ReenterWorkingFolder(const std::string& name) {
  if (!name.empty() && name.front() == '/') return;
  const WorkingFolder folder = FindWorkingFolder();
  if (folder.gone && !folder.path.empty()) {
    // Where it fails the folder is still missing, which the error then says.
    (void)::chdir(folder.path.c_str());
  }
}

[[noreturn]] void ThrowCreate(const std::string& name, int err) {
  throw EFCreateError("Cannot create file \"" + ExpandFileName(name) + "\". " + SystemErrorText(err));
}

[[noreturn]] void ThrowOpen(const std::string& name, int err) {
  throw EFOpenError("Cannot open file \"" + ExpandFileName(name) + "\". " + SystemErrorText(err));
}

// Owns one open file descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close can be reported: close's result.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// How many of the eight bytes at p come before the first CR or LF among
// them (8 for none): a page is mostly long runs without either, passed
// eight bytes at a time.
std::size_t BytesBeforeLineBreak(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  // Marks no byte where x has no zero byte; of the bytes it marks the
  // lowest is x's first zero byte (those above it may be false).
  const auto zeros = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  const std::uint64_t found = zeros(v ^ (kOnes * '\r')) | zeros(v ^ (kOnes * '\n'));
  if (!found) return 8;
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(found)) / 8;
  } else {
    return 0;  // the first byte in memory is the highest: go byte by byte
  }
}

}  // namespace

std::string CurrentFolder() { return FindWorkingFolder().path; }

std::string ExpandFileName(const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  std::string dir = CurrentFolder();
  if (dir.empty()) return name;
  if (dir.back() != '/') dir += '/';  // the root alone ends in one
  return dir + name;
}

std::string PreviewTarget() { return ExpandFileName(kContentHtml); }

void SaveTextFile(const std::string& name, std::string_view utf8) { SaveGbkFile(name, Utf8ToGbk(utf8)); }

void SaveGbkFile(const std::string& name, std::string_view gbk) {
  ReenterWorkingFolder(name);
  Fd f(::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (f.get() < 0) ThrowCreate(name, errno);
  const char* p = gbk.data();
  std::size_t left = gbk.size();
  while (left > 0) {
    ssize_t n = ::write(f.get(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowCreate(name, errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (f.Close() != 0) ThrowCreate(name, errno);
}

std::string LoadGbkFile(const std::string& name) {
  ReenterWorkingFolder(name);
  Fd f(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (f.get() < 0) ThrowOpen(name, errno);
  struct stat st {};
  if (::fstat(f.get(), &st) == 0 && S_ISDIR(st.st_mode)) ThrowOpen(name, EISDIR);
  // Room for one byte more than the file holds, so that the end is seen
  // without growing the buffer.
  std::string bytes(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(2 * bytes.size());
    ssize_t n = ::read(f.get(), bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOpen(name, errno);
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  bytes.resize(used);
  return bytes;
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

namespace {

// One pass over text; out receives the mended text once the first lone CR
// or LF is met. False: nothing needed mending, out is untouched.
bool MendLineBreaks(std::string_view text, std::string& out) {
  std::size_t copied = 0;  // text before this index is in out
  bool mended = false;
  const auto put = [&](std::size_t upTo, char added) {
    if (!mended) out.reserve(text.size() + text.size() / 16);
    mended = true;
    out.append(text, copied, upTo - copied);
    out += added;
    copied = upTo;
  };
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    if (n - i >= 8) {
      if (const std::size_t skip = BytesBeforeLineBreak(text.data() + i)) {
        i += skip;
        continue;
      }
    }
    if (text[i] == '\r') {
      if (i + 1 < n && text[i + 1] == '\n') {
        i += 2;  // CR LF stays
        continue;
      }
      put(++i, '\n');
    } else if (text[i] == '\n') {  // not behind a CR: that pair was passed
      put(i++, '\r');
    } else {
      ++i;
    }
  }
  if (mended) out.append(text, copied);
  return mended;
}

}  // namespace

std::string NormalizeLineBreaks(std::string text) {
  std::string out;
  if (MendLineBreaks(text, out)) return out;
  return text;
}

}  // namespace lanye
