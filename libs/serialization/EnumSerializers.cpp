#include "libs/serialization/EnumSerializers.h"

namespace sqnd::serialization {

ObjectSerializerMap EnumSerializers::serializers;
ObjectDeserializerMap EnumSerializers::deserializers;
VariantSerializerMap EnumSerializers::qserializers;
VariantDeserializerMap EnumSerializers::qdeserializers;

} // namespace sqnd::serialization
