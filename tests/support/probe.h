#pragma once
// Only in lanye_probe, the program as the tests and the benchmark run it.
// Environment variables (none of them is read by the program itself):
//   LANYE_PROBE_FAULT=form|skin  the form's pictures, or the skin, are missing
//   LANYE_PROBE_BOXES=1          boxes and the colour dialog answer at once;
//                                each is logged on stderr as
//                                "box<TAB>caption<TAB>text<TAB>icon"
//   LANYE_PROBE_CLOSE=1          the main window is closed as soon as it shows
//   LANYE_PROBE_PAINTED=1        once the web view shows the start hint,
//                                "painted" goes to stdout and the window closes
//   LANYE_PROBE_PREVIEW=1        预览 is pressed once the window shows; once
//                                the page has loaded, "previewed" goes to stdout
// Every window that is shown is logged on stderr as "shown <objectName>";
// first of all, "sandbox on" or "sandbox off" tells whether the web view's
// sandbox stays on.

namespace lanye::probe {

// Call right after the application object is initialised.
void Install();

}  // namespace lanye::probe
