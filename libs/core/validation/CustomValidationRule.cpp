#include "libs/core/validation/CustomValidationRule.h"

#include <QHostAddress>

#include <stdexcept>

namespace orvane::client {

CustomValidationRule::CustomValidationRule(QWidget* widget, Check check_, QString message, bool live, int severity)
    : CustomValidationRule(QList<QWidget*>{widget}, std::move(check_), std::move(message), live, severity)
{
}

CustomValidationRule::CustomValidationRule(const QList<QWidget*>& widgets, Check check_, QString message, bool live,
                                           int severity)
    : ValidationRule(std::move(message), live, severity)
    , check(std::move(check_))
{
    if (!check)
        throw std::invalid_argument("A custom validation rule needs a check function.");
    for (QWidget* widget : widgets)
        affectWidget(widget);
}

bool CustomValidationRule::isValid() const
{
    return check();
}

bool CustomValidationRule::validateNetMask(const QString& text)
{
    QHostAddress address;
    if (text.count(QLatin1Char('.')) != 3 || !address.setAddress(text)
        || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 mask = address.toIPv4Address();
    // Ones then zeros: the inverted mask plus one is a power of two (or zero for all ones).
    const quint32 inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

} // namespace orvane::client
