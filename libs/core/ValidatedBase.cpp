#include "libs/core/ValidatedBase.h"

namespace orvane::client {

void ValidatedBase::initializeValidation()
{
    validationInitialized = true;
}

} // namespace orvane::client
