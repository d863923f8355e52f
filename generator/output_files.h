#pragma once
// The two files in the current working folder, "内容.html" and "内容.txt".
// Both are GBK with no byte-order mark; nothing is added to the text.

#include <string>
#include <string_view>
#include <vector>

namespace lanye {

inline constexpr const char* kContentHtml = "内容.html";
inline constexpr const char* kContentTxt = "内容.txt";

// The current working folder as the system reports it.
std::string CurrentFolder();
// A bare name expanded against the current working folder.
std::string ExpandFileName(const std::string& name);
// The address the web view is given: the working folder joined with "/内容.html".
std::string PreviewTarget();

// Creates `name` anew (truncating an existing file) and writes `utf8` in GBK.
// Throws EFCreateError `Cannot create file "%s". %s`.
void SaveTextFile(const std::string& name, std::string_view utf8);
// The whole of `name`, decoded from GBK. Throws EFOpenError
// `Cannot open file "%s". %s`.
std::string LoadTextFile(const std::string& name);

// Every entry followed by CR LF, the last one included.
std::string JoinEntries(const std::vector<std::string>& entries);
// CR LF stays; a lone CR or a lone LF becomes CR LF.
std::string NormalizeLineBreaks(std::string_view text);

}  // namespace lanye
