#include "libs/injector/CircularDependencyException.h"

namespace sauce {

CircularDependencyException::CircularDependencyException(const std::string& dependencyName)
    : Exception("Circular dependency on interface " + dependencyName)
{
}

} // namespace sauce
