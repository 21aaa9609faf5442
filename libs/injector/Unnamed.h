#pragma once

#include <string>

namespace sauce {

// The name tag of a plain binding, and the run-time name every request carries by default.
struct Unnamed
{
    static const std::string& text()
    {
        static const std::string value("unnamed");
        return value;
    }
};

} // namespace sauce
