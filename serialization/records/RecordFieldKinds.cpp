#include "serialization/records/RecordFieldKinds.h"

namespace orvane::serialization {

void throwOutOfRange8(qint64 value)
{
    throw cereal::Exception("Value out of the 8-bit range: " + std::to_string(value));
}

} // namespace orvane::serialization
