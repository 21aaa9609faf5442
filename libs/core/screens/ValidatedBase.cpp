#include "libs/core/screens/ValidatedBase.h"

namespace orvane::client {

void ValidatedBase::initializeValidation()
{
    validationInitialized = true;
}

} // namespace orvane::client
