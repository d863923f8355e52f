#pragma once
// The resources compiled into the program: the form's pictures and the skin.

#include <QByteArray>
#include <QString>

namespace lanye::platform {

// The bytes of a compiled-in resource (":/..."); throws EResNotFound.
QByteArray ReadResource(const QString& path);

}  // namespace lanye::platform
