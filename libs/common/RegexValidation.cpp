#include "libs/common/RegexValidation.h"

namespace orvane::common {

const QString RegexValidation::REGEX_PASSWORD = QStringLiteral("^.{5,50}$");
const QString RegexValidation::REGEX_EMAIL =
    QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$");
const QString RegexValidation::REGEX_CUSTOM_2_50 = QStringLiteral("^.{2,50}$");
const QString RegexValidation::REGEX_CUSTOM_MAX_50 = QStringLiteral("^.{0,50}$");

} // namespace orvane::common
