#include "libs/injector/PartialBindingException.h"

namespace sauce {

PartialBindingException::PartialBindingException(const std::string& dependencyName)
    : Exception("Partial binding of interface " + dependencyName)
{
}

} // namespace sauce
