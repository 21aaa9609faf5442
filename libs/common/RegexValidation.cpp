#include "libs/common/RegexValidation.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace orvane::common {

namespace {

// Building blocks; the lengths are counted in characters of the text.
QString namePattern(int minimum, int maximum)
{
    // A lookahead for the length, then a text that neither starts nor ends with white space.
    return QStringLiteral("^(?=[^\\p{Cc}]{%1,%2}$)[^\\s\\p{Cc}](?:[^\\p{Cc}]*[^\\s\\p{Cc}])?$").arg(minimum).arg(maximum);
}

QString customPattern(int minimum, int maximum)
{
    return QStringLiteral("^[^\\p{Cc}]{%1,%2}$").arg(minimum).arg(maximum);
}

QString optional(const QString& pattern)
{
    return QStringLiteral("^$|") + pattern;
}

const QString identifier_3_50 = QStringLiteral("^[\\p{L}\\p{N} _.-]{3,50}$");
const QString code_4_8 = QStringLiteral("^[0-9]{4,8}$");
const QString phoneNumber = QStringLiteral("^[0-9 +()/-]{1,50}$");
const QString email = QStringLiteral("^[^@\\s\\p{Cc}]+@[^@\\s\\p{Cc}.]+(?:\\.[^@\\s\\p{Cc}.]+)+$");
const QString ipAddress = QStringLiteral(
    "^(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$");
// A host name of dotted labels (letters, digits, inner "-"), at most 253 characters.
const QString hostName = QStringLiteral(
    "^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$");

} // namespace

const QString RegexValidation::REGEX_NOTEMPTY = QStringLiteral("^[\\s\\S]*\\S[\\s\\S]*$");
const QString RegexValidation::REGEX_PASSWORD = QStringLiteral("^.{5,50}$");

const QString RegexValidation::REGEX_NAME_1_100 = namePattern(1, 100);
const QString RegexValidation::REGEX_NAME_3_50 = namePattern(3, 50);
const QString RegexValidation::REGEX_NAME_3_50_OPTIONAL = optional(namePattern(3, 50));

const QString RegexValidation::REGEX_CUSTOM_1_50 = customPattern(1, 50);
const QString RegexValidation::REGEX_CUSTOM_1_100 = customPattern(1, 100);
const QString RegexValidation::REGEX_CUSTOM_2_50 = customPattern(2, 50);
const QString RegexValidation::REGEX_CUSTOM_3_50 = customPattern(3, 50);
const QString RegexValidation::REGEX_CUSTOM_MAX_50 = customPattern(0, 50);

const QString RegexValidation::REGEX_IDENTIFIER_3_50 = identifier_3_50;
const QString RegexValidation::REGEX_IDENTIFIER_3_50_OPTIONAL = optional(identifier_3_50);

const QString RegexValidation::REGEX_CODE_4_8_OPTIONAL = optional(code_4_8);
const QString RegexValidation::REGEX_CODE_6_8 = QStringLiteral("^[0-9]{6,8}$");

const QString RegexValidation::REGEX_PHONENUMBER_OPTIONAL = optional(phoneNumber);

const QString RegexValidation::REGEX_EMAIL = email;
const QString RegexValidation::REGEX_EMAIL_OPTIONAL = optional(email);

const QString RegexValidation::REGEX_IPADDRESS = ipAddress;
const QString RegexValidation::REGEX_IPADDRESS_OPTIONAL = optional(ipAddress);
const QString RegexValidation::REGEX_CUSTOMHOST_OPTIONAL = optional(ipAddress + QLatin1Char('|') + hostName);

bool RegexValidation::matches(const QString& pattern, const QString& text)
{
    // Compiled once per pattern: validators run on every key press.
    static QMutex mutex;
    static QHash<QString, QRegularExpression> compiled;
    QRegularExpression expression;
    {
        QMutexLocker lock(&mutex);
        auto it = compiled.find(pattern);
        if (it == compiled.end())
            it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                            QRegularExpression::UseUnicodePropertiesOption));
        expression = it.value();
    }
    if (!expression.isValid())
        throw std::invalid_argument("Invalid validation pattern: " + pattern.toStdString());
    return expression.match(text).hasMatch();
}

} // namespace orvane::common
