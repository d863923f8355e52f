#pragma once
// Names of the dynamic properties that more than one file reads or writes.

namespace lanye::platform::prop {

// Set by the form description (resources/unitkerd.ui) on any control; see
// ApplyFormProperties in tform.h.
inline constexpr char kAlign[] = "Align";
inline constexpr char kFontHeight[] = "FontHeight";
inline constexpr char kFontColor[] = "FontColor";
inline constexpr char kAutoSize[] = "AutoSize";
inline constexpr char kLineHeight[] = "LineHeight";
inline constexpr char kColor[] = "Color";
// Compared with the skin's DisableTag.
inline constexpr char kTag[] = "Tag";
// TRzPanel's frame width; aligned children stand inside it.
inline constexpr char kBorderWidth[] = "BorderWidth";

// Selected by the skin's style sheet (resources/skin/lanye.qss): the kind the
// skin gives a control, its toolbar option, and whether a radio group shows
// a caption.
inline constexpr char kSkinKind[] = "skinKind";
inline constexpr char kSkinToolbarBK[] = "skinToolbarBK";
inline constexpr char kHasCaption[] = "hasCaption";
// Set by the skin on a control it leaves alone: its system colours come
// from the platform's own palette.
inline constexpr char kSkinExempt[] = "skinExempt";

}  // namespace lanye::platform::prop
