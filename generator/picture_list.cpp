#include "generators.h"

namespace lanye {

// Not built yet: the code field keeps its text.
void GeneratePictureList(ComposerState&) {}

}  // namespace lanye
