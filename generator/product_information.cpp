#include "generators.h"

namespace lanye {

// Not built yet: the code field keeps its text.
void GenerateProductInformation(ComposerState&) {}

}  // namespace lanye
