// Placeholder until the window lands: says so instead of failing silently.
#include <cstdio>

int main() {
  std::fputs("lanye: the composer window is not built yet; the core and its tests are.\n", stderr);
  return 1;
}
