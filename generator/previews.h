#pragma once
// The output side: style preview, page preview, extraction, start hint.

#include <string>

#include "generator/composer_state.h"
#include "generator/window_services.h"

namespace lanye {

inline constexpr const char* kStartHint = "点击左边的标签，右侧选择样式即可预览";
inline constexpr const char* kMessageCaption = "提示信息";
inline constexpr const char* kExtractedMessage = "代码已经提取";

// The module's fresh code becomes the buffer, "内容.html" and the view.
void PreviewStyle(ComposerState& s, WindowServices& w, const std::string& code);
// The project's code through "内容.txt" into the buffer, "内容.html" and the view.
void PreviewPage(ComposerState& s, WindowServices& w);
// The whole buffer to the clipboard, then the confirmation box.
void ExtractCode(ComposerState& s, WindowServices& w);
// A blank page with one line of guidance; writes no file.
void ShowStartHint(WindowServices& w);

}  // namespace lanye
