#include "libs/injector/OutOfScopeException.h"

namespace sauce {

OutOfScopeException::OutOfScopeException()
    : Exception("Out of dependency scope.")
{
}

} // namespace sauce
