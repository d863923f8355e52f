#pragma once
// The remote sample pictures and the sample shop address of the templates.
// One letter is one address wherever it recurs. Each picture is a public
// placeholder that shows its intended size, so the seller sees what to
// replace and with what.

namespace lanye::sample {

// A: related-sales blocks (180 or 190 wide, 300 high) and the matching sale.
inline constexpr const char* kPictureA = "https://placehold.co/190x300.jpg";
// B: the quarter block of related sales ("190.jpg").
inline constexpr const char* kPictureB = "https://placehold.co/190x190.jpg";
// E: the tall mosaic cell (W by 2W + 10).
inline constexpr const char* kPictureE = "https://placehold.co/190x390.jpg";
// F: the square mosaic cells (W by W).
inline constexpr const char* kPictureF = "https://placehold.co/190x190.jpg?text=190x190";
// G: the wide mosaic cell (2W + 10 by W).
inline constexpr const char* kPictureG = "https://placehold.co/390x190.jpg";
// The sample shop page the mosaic links to.
inline constexpr const char* kShopAddress = "https://www.taobao.com/";

}  // namespace lanye::sample
