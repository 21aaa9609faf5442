#pragma once

#include "libs/core/validation/ValidationRule.h"

#include <functional>

namespace orvane::client {

// A check function of the screen (true = valid) over no widget, one or several.
class CustomValidationRule : public ValidationRule
{
public:
    using Check = std::function<bool()>;

    CustomValidationRule(QWidget* widget, Check check, QString message, bool live, int severity);
    CustomValidationRule(const QList<QWidget*>& widgets, Check check, QString message, bool live, int severity);

    bool isValid() const override;

    // Four dotted numbers whose bits are ones followed by zeros only ("255.255.255.0").
    static bool validateNetMask(const QString& text);

private:
    Check check;
};

} // namespace orvane::client
