#include "libs/common/AppConfig.h"

namespace orvane::common {

const QString AppConfig::VersionNumber = QStringLiteral("1.0.0");
const QString AppConfig::ApiVersionNumber = QStringLiteral("1.0.0");
const QString AppConfig::OrganizationName = QStringLiteral("Sundquill Solutions");
const QString AppConfig::ApplicationName = QStringLiteral("Orvane Full");

QString AppConfig::getProductEditionString()
{
    return QStringLiteral("Full");
}

} // namespace orvane::common
