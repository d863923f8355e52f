#include "app/startup.h"

#include <memory>

#include "platform/skin.h"

namespace lanye {

platform::TSkinData* skndt1 = nullptr;

platform::TSkinData* CreateSkin(QObject* owner) {
  // Every setting but Active and the skin data is the component's default.
  auto skin = std::make_unique<platform::TSkinData>(owner);
  skin->setObjectName(QStringLiteral("skndt1"));
  skin->LoadFromResource(QStringLiteral(":/skin/lanye.qss"));
  skin->SetActive(true);
  // An error above frees it; from here on `owner` holds it.
  skndt1 = skin.release();
  return skndt1;
}

}  // namespace lanye
