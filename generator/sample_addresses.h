#pragma once
// The remote sample pictures and the sample shop address of the templates.
// One letter is one address wherever it recurs. Each picture is a public
// placeholder that shows its intended size, so the seller sees what to
// replace and with what.
// The template files spell out the addresses they use as static text; a test
// keeps them and these constants the same.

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
// C: the one-row picture list (" 750-1.jpg" over a 100-pixel row).
inline constexpr const char* kPictureC = "https://placehold.co/750x100.jpg";
// D: the two-picture list and the two-column picture list (" 385-1.jpg").
inline constexpr const char* kPictureD = "https://placehold.co/385x385.jpg";
// The product picture: the default product information (350 by 350) and,
// twice, the alternating picture list (" 350-2.jpg").
inline constexpr const char* kProductPicture = "https://placehold.co/350x350.jpg";
// The picture beside the parameters of "右图左文" (" 300-300.jpg").
inline constexpr const char* kParameterPicture = "https://placehold.co/300x300.jpg";
// The tall picture of "左图右文" (420 by 720).
inline constexpr const char* kIntroductionPicture = "https://placehold.co/420x720.jpg";
// The product details: the main picture (" 420-720.jpg") and the three
// feature pictures (" 140-1.jpg" to " 140-3.jpg", each 320 by 140).
inline constexpr const char* kDetailsMainPicture = "https://placehold.co/420x720.jpg?text=420x720";
inline constexpr const char* kDetailsPicture1 = "https://placehold.co/320x140.jpg?text=320x140-1";
inline constexpr const char* kDetailsPicture2 = "https://placehold.co/320x140.jpg?text=320x140-2";
inline constexpr const char* kDetailsPicture3 = "https://placehold.co/320x140.jpg?text=320x140-3";
// The sample shop page the mosaic links to.
inline constexpr const char* kShopAddress = "https://www.taobao.com/";

}  // namespace lanye::sample
