#pragma once
// The two files in the current working folder, "内容.html" and "内容.txt".
// Both are GBK with no byte-order mark; nothing is added to the text.

#include <string>
#include <string_view>
#include <vector>

namespace lanye {

inline constexpr const char* kContentHtml = "内容.html";
inline constexpr const char* kContentTxt = "内容.txt";

// The current working folder as the system reports it; for a folder deleted
// meanwhile the path it had, or empty where even that is unknown.
std::string CurrentFolder();
// A bare name expanded against the current working folder with one "/"
// between them (the bare name where the folder is unknown).
std::string ExpandFileName(const std::string& name);
// The path the web view is given: "内容.html" expanded.
std::string PreviewTarget();

// Creates `name` anew (truncating an existing file) and writes `utf8` in GBK.
// Throws EFCreateError `Cannot create file "%s". %s`.
void SaveTextFile(const std::string& name, std::string_view utf8);
// The same for bytes already in GBK.
void SaveGbkFile(const std::string& name, std::string_view gbk);
// The whole of `name` as it stands, undecoded. Throws EFOpenError
// `Cannot open file "%s". %s`.
std::string LoadGbkFile(const std::string& name);

// Every entry followed by CR LF, the last one included.
std::string JoinEntries(const std::vector<std::string>& entries);
// CR LF stays; a lone CR or a lone LF becomes CR LF. UTF-8 or GBK alike:
// neither has a CR or LF byte inside a character. A text that needs no
// mending comes back as it went in, without a copy.
std::string NormalizeLineBreaks(std::string text);

}  // namespace lanye
