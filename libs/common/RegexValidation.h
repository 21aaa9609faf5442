#pragma once

#include <QString>

namespace orvane::common {

// Patterns for form input; validators match them against the whole text.
class RegexValidation
{
public:
    static const QString REGEX_PASSWORD;
    static const QString REGEX_EMAIL;
    static const QString REGEX_CUSTOM_2_50;
    static const QString REGEX_CUSTOM_MAX_50;
};

} // namespace orvane::common
