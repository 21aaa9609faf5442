#pragma once

#include <QString>

namespace orvane::common {

// Patterns for form input; validators match them against the whole text.
//   NAME        no control characters, no white space at either end
//   CUSTOM      any characters but control characters
//   IDENTIFIER  letters, digits, spaces, "_", "-", "."
//   CODE        digits only
//   PHONENUMBER digits, spaces and "+-()/"
//   EMAIL       one "@", a non-empty local part and a dotted domain, no white space
// The numbers are the allowed lengths; _OPTIONAL also accepts the empty text.
class RegexValidation
{
public:
    static const QString REGEX_NOTEMPTY;
    static const QString REGEX_PASSWORD;

    static const QString REGEX_NAME_1_100;
    static const QString REGEX_NAME_3_50;
    static const QString REGEX_NAME_3_50_OPTIONAL;

    static const QString REGEX_CUSTOM_1_50;
    static const QString REGEX_CUSTOM_1_100;
    static const QString REGEX_CUSTOM_2_50;
    static const QString REGEX_CUSTOM_3_50;
    static const QString REGEX_CUSTOM_MAX_50;

    static const QString REGEX_IDENTIFIER_3_50;
    static const QString REGEX_IDENTIFIER_3_50_OPTIONAL;

    static const QString REGEX_CODE_4_8_OPTIONAL;
    static const QString REGEX_CODE_6_8;

    static const QString REGEX_PHONENUMBER_OPTIONAL;

    static const QString REGEX_EMAIL;
    static const QString REGEX_EMAIL_OPTIONAL;

    static const QString REGEX_IPADDRESS;
    static const QString REGEX_IPADDRESS_OPTIONAL;
    static const QString REGEX_CUSTOMHOST_OPTIONAL;

    // True when the whole text matches the pattern (Unicode classes on).
    static bool matches(const QString& pattern, const QString& text);
};

} // namespace orvane::common
