#pragma once

#include "libs/serialization/SerializerMaps.h"

namespace sqnd::serialization {

// Writers and readers of records (and of the entity enumerations nested in them), by full type name.
// Filled once at start-up by the explicit registration functions, then only read.
class DTOSerializers
{
public:
    static ObjectSerializerMap serializers;
    static ObjectDeserializerMap deserializers;
    static VariantSerializerMap qserializers;
    static VariantDeserializerMap qdeserializers;
};

} // namespace sqnd::serialization
