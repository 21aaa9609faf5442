#pragma once

#include "libs/injector/Exception.h"

namespace sauce {

// The binding lives in a scope that is not entered at the moment (a session binding
// requested outside a session).
class OutOfScopeException : public Exception
{
public:
    OutOfScopeException();
};

} // namespace sauce
