#include "libs/common/AppConfig.h"

namespace orvane::common {

const QString AppConfig::VersionNumber = QStringLiteral("1.0.0");
const QString AppConfig::ApiVersionNumber = QStringLiteral("1.0.0");

QString AppConfig::getProductEditionString()
{
    return QStringLiteral("Full");
}

} // namespace orvane::common
