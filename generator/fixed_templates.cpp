#include "generators.h"

namespace lanye {

// Not built yet: the code fields keep their text.
void GenerateSizeChart(ComposerState&) {}
void GenerateProductDetails(ComposerState&) {}
void GenerateMatchingSale(ComposerState&) {}
void GenerateDividerLine(ComposerState&) {}

}  // namespace lanye
