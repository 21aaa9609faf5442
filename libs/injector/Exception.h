#pragma once

#include <stdexcept>
#include <string>

namespace sauce {

// Root of the injector's failures, so that callers can catch them as one family.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message);
};

} // namespace sauce
