#pragma once
// The stacking rule of the right column's open option panels.
namespace lanye {}
