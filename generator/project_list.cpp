/*
 * Keeps the project as two parallel lists in the state, where one index means one entry in both.
 * Adding copies a module's current code, so later generator runs leave entries already listed as
 * they are. Moves, deletions and clearing apply the same change to both lists, and positions out
 * of range change nothing.
 */
#include "generator/project_list.h"

#include <algorithm>
#include <stdexcept>

#include "generator/catalogue.h"

namespace lanye {
namespace {

void Append(ComposerState& s, std::string label, const std::string& code) {
  // A failed allocation must leave the two lists aligned.
  s.lstdaima.push_back(code);
  try {
    s.lstlei.push_back(std::move(label));
  } catch (...) {
    s.lstdaima.pop_back();
    throw;
  }
}

template <class T>
void MoveEntry(std::vector<T>& v, std::size_t from, std::size_t to) {
  // Rotating shifts the entries in between by one place: with A B C D, from 0 to 2 gives B C A D,
  // and from 2 to 0 gives C A B D.
  if (from < to)
    std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
  else
    std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

}  // namespace

std::string ItemLabel(const ComposerState& s, int module) {
  const ModuleEntry& m = Module(module);
  if (!m.styleChoice) return "  自定义-" + s.edt10;
  int choice = s.*(m.styleChoice);
  if (choice < 0 || static_cast<std::size_t>(choice) >= m.styles.size())
    throw std::out_of_range("no style chosen");
  std::string tail = !m.panelCaption.empty() ? std::string(m.panelCaption) : s.edtname02;
  return "  " + std::string(m.styles[static_cast<std::size_t>(choice)]) + "-" + tail;
}

bool AddModule(ComposerState& s, int module) {
  const ModuleEntry& m = Module(module);
  if (!m.styleChoice) {
    Append(s, ItemLabel(s, module), s.mmo10);
    return true;
  }
  int& choice = s.*(m.styleChoice);
  if (choice == -1) return false;
  // The label is built from the choice, so this comes before the reset; if it throws, the choice
  // survives.
  Append(s, ItemLabel(s, module), s.*(m.codeField));
  choice = -1;
  return true;
}

bool MoveItemUp(ComposerState& s, int selected) {
  if (selected < 1 || static_cast<std::size_t>(selected) >= s.lstlei.size()) return false;
  auto i = static_cast<std::size_t>(selected);
  MoveEntry(s.lstlei, i, i - 1);
  MoveEntry(s.lstdaima, i, i - 1);
  return true;
}

bool MoveItemDown(ComposerState& s, int selected) {
  // Adding 1 on the left avoids size() - 1, which would wrap round on an empty list.
  if (selected < 0 || static_cast<std::size_t>(selected) + 1 >= s.lstlei.size()) return false;
  auto i = static_cast<std::size_t>(selected);
  MoveEntry(s.lstlei, i, i + 1);
  MoveEntry(s.lstdaima, i, i + 1);
  return true;
}

void DeleteItem(ComposerState& s, int selected) {
  if (selected < 0 || static_cast<std::size_t>(selected) >= s.lstlei.size()) return;
  auto i = static_cast<std::ptrdiff_t>(selected);
  s.lstlei.erase(s.lstlei.begin() + i);
  s.lstdaima.erase(s.lstdaima.begin() + i);
}

void ClearProject(ComposerState& s) {
  s.lstlei.clear();
  s.lstdaima.clear();
}

}  // namespace lanye
