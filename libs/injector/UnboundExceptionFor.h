#pragma once

#include "libs/injector/TypeName.h"
#include "libs/injector/UnboundException.h"

namespace sauce {

// The unbound failure typed by the requested key (a plain interface or a Named one), so a
// caller can catch the one dependency it cares about.
template <typename Dependency>
class UnboundExceptionFor : public UnboundException
{
public:
    UnboundExceptionFor()
        : UnboundException(detail::TypeName::of<Dependency>())
    {
    }
};

} // namespace sauce
