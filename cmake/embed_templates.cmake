# Script mode: cmake -DOUT=<file.cpp> -DFILES=<a;b;...> -P embed_templates.cmake
# Writes each file's bytes, unchanged, into a C++ table.
set(body "")
set(entries "")
set(index 0)
list(SORT FILES)
foreach(f IN LISTS FILES)
  get_filename_component(name "${f}" NAME_WE)
  file(READ "${f}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kData${index}[] = {${bytes} 0};\n")
  string(APPEND entries "  {\"${name}\", reinterpret_cast<const char*>(kData${index}), ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated from templates/ by embed_templates.cmake. Do not edit.
#include \"templates/templates.h\"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lanye {
namespace {
${body}
struct Entry { const char* name; const char* data; std::size_t size; };
const Entry kEntries[] = {
${entries}  {nullptr, nullptr, 0},
};
}  // namespace

std::string_view TemplateText(std::string_view name) {
  for (const Entry* e = kEntries; e->name; ++e)
    if (name == e->name) return {e->data, e->size};
  throw std::out_of_range(\"no template \" + std::string(name));
}

std::vector<std::string_view> TemplateNames() {
  std::vector<std::string_view> names;
  for (const Entry* e = kEntries; e->name; ++e) names.emplace_back(e->name);
  return names;
}

}  // namespace lanye
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
