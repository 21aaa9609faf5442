#include "libs/core/validation/RegexValidationRule.h"

#include "libs/common/RegexValidation.h"
#include "libs/core/validation/Validator.h"

#include <QLineEdit>

namespace orvane::client {

RegexValidationRule::RegexValidationRule(QLineEdit* lineEdit_, QString pattern_, bool validateOnEdit_, QString message,
                                         bool live, int severity)
    : ValidationRule(std::move(message), live, severity)
    , lineEdit(lineEdit_)
    , pattern(std::move(pattern_))
    , validateOnEdit(validateOnEdit_)
{
    affectWidget(lineEdit_);
}

// A line edit that is gone has nothing left to check.
bool RegexValidationRule::isValid() const
{
    return !lineEdit || common::RegexValidation::matches(pattern, lineEdit->text());
}

void RegexValidationRule::attach(Validator* validator)
{
    if (validateOnEdit && lineEdit)
        validator->validateOnTextChange(lineEdit);
}

} // namespace orvane::client
