#include "libs/serialization/DTOSerializers.h"

namespace sqnd::serialization {

ObjectSerializerMap DTOSerializers::serializers;
ObjectDeserializerMap DTOSerializers::deserializers;
VariantSerializerMap DTOSerializers::qserializers;
VariantDeserializerMap DTOSerializers::qdeserializers;

} // namespace sqnd::serialization
