#include "libs/core/screens/ValidatedBase.h"

#include "libs/core/validation/Validator.h"

namespace orvane::client {

ValidatedBase::ValidatedBase()
    : validator(new Validator())
{
}

ValidatedBase::~ValidatedBase()
{
    delete validator;
}

void ValidatedBase::initializeValidation()
{
    validator->setValidationLabel(getValidationLabel());
    validationInitialized = true;
}

bool ValidatedBase::validate()
{
    return validator->validate(true);
}

bool ValidatedBase::hasValidationErrors()
{
    return !validator->validate(true);
}

void ValidatedBase::onError(const QString& text)
{
    validator->addExternalError(text);
}

void ValidatedBase::onErrorsCleared()
{
    validator->clearExternalErrors();
}

} // namespace orvane::client
