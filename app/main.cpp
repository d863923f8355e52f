// Start-up: the application object, the skin, the composer window, the loop.
#include <QApplication>
#include <exception>

#include "app/startup.h"
#include "composer/unitkerd.h"
#include "platform/tapplication.h"
#ifdef LANYE_PROBE
#include "tests/support/probe.h"
#endif

using lanye::platform::Application;
using lanye::platform::TApplication;

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  Application->Initialize();
#ifdef LANYE_PROBE
  // Must precede the skin and the form: both use resources the probe may drop, and the form's
  // first show has to meet its event filter.
  lanye::probe::Install();
#endif
  try {
    lanye::CreateSkin(Application->Qt());
    Application->CreateForm(Frmkerd);
  } catch (const std::exception& e) {
    // A failed skin or form ends here, before the loop starts.
    Application->ShowStartupError(e.what());
    return 1;
  }
  Application->Run();
  return 0;
}
