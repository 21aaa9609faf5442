#pragma once

#include "libs/injector/Exception.h"

#include <string>

namespace sauce {

// Making an instance required, directly or through other bindings, an instance of itself.
class CircularDependencyException : public Exception
{
public:
    explicit CircularDependencyException(const std::string& dependencyName);
};

} // namespace sauce
