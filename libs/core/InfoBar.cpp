#include "libs/core/InfoBar.h"

#include "libs/core/normalizedTypeName.h"

namespace orvane::client {

QString InfoBar::getInfoBarKey(std::type_index screen, const QString& name)
{
    return QString::fromStdString(core::normalizedTypeName(screen)) + QLatin1Char('/') + name;
}

} // namespace orvane::client
