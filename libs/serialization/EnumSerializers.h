#pragma once

#include "libs/serialization/SerializerMaps.h"

namespace sqnd::serialization {

// Writers and readers of the program's own enumerations, by full type name.
// Filled once at start-up by the explicit registration functions, then only read.
class EnumSerializers
{
public:
    static ObjectSerializerMap serializers;
    static ObjectDeserializerMap deserializers;
    static VariantSerializerMap qserializers;
    static VariantDeserializerMap qdeserializers;
};

} // namespace sqnd::serialization
