#pragma once
// The template texts, embedded byte for byte from templates/ at build time.

#include <string_view>
#include <vector>

namespace lanye {

// The text of template `name` (the file templates/<name>.html);
// throws std::out_of_range for an unknown name.
std::string_view TemplateText(std::string_view name);
// The names of all embedded templates, sorted.
std::vector<std::string_view> TemplateNames();

}  // namespace lanye
