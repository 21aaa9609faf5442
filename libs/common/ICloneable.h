#pragma once

#include <memory>

namespace orvane::common {

// A value that can copy itself behind its base.
template<class T>
class ICloneable
{
public:
    virtual ~ICloneable() = default;
    virtual std::unique_ptr<T> clone() const = 0;
};

} // namespace orvane::common
