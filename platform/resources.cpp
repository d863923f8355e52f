#include "platform/resources.h"

#include <QFile>

#include "platform/platform_errors.h"

namespace lanye::platform {

QByteArray ReadResource(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    throw EResNotFound("Resource " + path.toStdString() + " not found");
  }
  return f.readAll();
}

}  // namespace lanye::platform
