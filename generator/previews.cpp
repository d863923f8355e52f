#include "generator/previews.h"

#include "generator/gbk_text.h"
#include "generator/output_files.h"

namespace lanye {

void PreviewStyle(ComposerState& s, WindowServices& w, const std::string& code) {
  s.mmo1 = code;  // copy first: code may alias a field that stays as it is
  SaveTextFile(kContentHtml, s.mmo1);
  w.Navigate(PreviewTarget());
}

void PreviewPage(ComposerState& s, WindowServices& w) {
  SaveTextFile(kContentTxt, JoinEntries(s.lstdaima));
  // The line breaks are mended in the GBK bytes, where they are the same
  // bytes as in the text, so the page's bytes are at hand for "内容.html".
  const std::string page = NormalizeLineBreaks(LoadGbkFile(kContentTxt));
  bool exact = false;
  s.mmo1 = GbkToUtf8(page, exact);
  // Bytes that are not GBK, or a character's second GBK form, come back
  // otherwise from the buffer; only then is it converted again.
  SaveGbkFile(kContentHtml, exact ? std::string_view(page) : std::string_view(Utf8ToGbk(s.mmo1)));
  w.Navigate(PreviewTarget());
}

void ExtractCode(ComposerState& s, WindowServices& w) {
  // An empty buffer is copied too, so what is pasted is what the buffer holds.
  w.CopyToClipboard(s.mmo1);
  w.ShowMessage(kExtractedMessage, kMessageCaption);
}

void ShowStartHint(WindowServices& w) {
  w.Navigate("about:blank");
  w.DocumentWriteln(kStartHint);
}

}  // namespace lanye
