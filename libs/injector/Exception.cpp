#include "libs/injector/Exception.h"

namespace sauce {

Exception::Exception(const std::string& message)
    : std::runtime_error(message)
{
}

} // namespace sauce
