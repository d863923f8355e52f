#include "previews.h"

#include "output_files.h"

namespace lanye {

void PreviewStyle(ComposerState& s, WindowServices& w, const std::string& code) {
  s.mmo1 = code;  // copy first: code may alias a field that stays as it is
  SaveTextFile(kContentHtml, s.mmo1);
  w.Navigate(PreviewTarget());
}

void PreviewPage(ComposerState& s, WindowServices& w) {
  SaveTextFile(kContentTxt, JoinEntries(s.lstdaima));
  s.mmo1 = NormalizeLineBreaks(LoadTextFile(kContentTxt));
  SaveTextFile(kContentHtml, s.mmo1);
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
