#pragma once
// The skin component of the start-up.

class QObject;

namespace lanye::platform {
class TSkinData;
}

namespace lanye {

// Creates skndt1 with its settings and the skin data, active at once: every
// window created afterwards is drawn from the skin. Throws when the skin data
// is missing.
platform::TSkinData* CreateSkin(QObject* owner);

// The one skin component, once created.
extern platform::TSkinData* skndt1;

}  // namespace lanye
