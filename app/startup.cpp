#include "startup.h"

#include "skin.h"

namespace lanye {

platform::TSkinData* skndt1 = nullptr;

platform::TSkinData* CreateSkin(QObject* owner) {
  // Every setting but Active and the skin data is the component's default.
  auto* skin = new platform::TSkinData(owner);
  skin->setObjectName(QStringLiteral("skndt1"));
  try {
    skin->LoadFromResource(QStringLiteral(":/skin/lanye.qss"));
    skin->SetActive(true);
  } catch (...) {
    delete skin;
    throw;
  }
  skndt1 = skin;
  return skin;
}

}  // namespace lanye
