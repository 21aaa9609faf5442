#include "libs/injector/UnboundException.h"

namespace sauce {

UnboundException::UnboundException(const std::string& dependencyName)
    : Exception("Request for unbound interface " + dependencyName)
    , m_dependencyName(dependencyName)
{
}

} // namespace sauce
