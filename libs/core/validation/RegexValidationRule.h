#pragma once

#include "libs/core/validation/ValidationRule.h"

#include <QPointer>

class QLineEdit;

namespace orvane::client {

// The whole text of a line edit must match a pattern (one of common::RegexValidation's).
// With `validateOnEdit` every edit of the text re-checks the live rules of the validator.
class RegexValidationRule : public ValidationRule
{
public:
    RegexValidationRule(QLineEdit* lineEdit, QString pattern, bool validateOnEdit, QString message, bool live,
                        int severity);

    bool isValid() const override;
    void attach(Validator* validator) override;

private:
    QPointer<QLineEdit> lineEdit;
    QString pattern;
    bool validateOnEdit;
};

} // namespace orvane::client
