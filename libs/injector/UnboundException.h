#pragma once

#include "libs/injector/Exception.h"

#include <string>

namespace sauce {

// No binding exists under the requested key.
class UnboundException : public Exception
{
public:
    explicit UnboundException(const std::string& dependencyName);

    const std::string& dependencyName() const { return m_dependencyName; }

private:
    std::string m_dependencyName;
};

} // namespace sauce
