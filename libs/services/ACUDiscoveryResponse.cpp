#include "libs/services/ACUDiscoveryResponse.h"

#include <string>

namespace orvane::common {

quint8 ACUDiscoveryResponse::narrow(unsigned value, const char* member)
{
    if (value > 0xFFu)
        throw cereal::Exception("Value out of range for " + std::string(member) + ": " + std::to_string(value));
    return static_cast<quint8>(value);
}

} // namespace orvane::common
