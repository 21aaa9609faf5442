#pragma once

#include "libs/injector/Exception.h"

#include <string>

namespace sauce {

// A binding clause was started but never given an implementation or a provider.
class PartialBindingException : public Exception
{
public:
    explicit PartialBindingException(const std::string& dependencyName);
};

} // namespace sauce
