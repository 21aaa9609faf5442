#include "libs/common/RequestCanceledException.h"

namespace orvane::common {

const char* RequestCanceledException::what() const noexcept
{
    return "Request has been canceled.";
}

void RequestCanceledException::raise() const
{
    throw *this;
}

RequestCanceledException* RequestCanceledException::clone() const
{
    return new RequestCanceledException(*this);
}

} // namespace orvane::common
