#include "libs/core/window/InfoBar.h"

#include "libs/core/factory/normalizedTypeName.h"

namespace orvane::client {

QString InfoBar::getInfoBarKey(std::type_index screen, const QString& name)
{
    return QString::fromStdString(core::normalizedTypeName(screen)) + QLatin1Char('/') + name;
}

} // namespace orvane::client
