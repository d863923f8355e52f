#pragma once
// A session ending (SIGTERM, SIGHUP) or Ctrl+C (SIGINT) quits the event loop,
// so that the program ends as when its window closes and leaves nothing of
// the seller's page behind.

class QObject;

namespace lanye::platform {

// Call once, after the Qt application object exists; `owner` keeps the
// watcher of the signals.
void QuitOnSignals(QObject* owner);

}  // namespace lanye::platform
