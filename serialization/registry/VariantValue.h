#pragma once

#include <QVariant>

#include <stdexcept>
#include <string>

namespace orvane::serialization {

// The value of type T that the variant holds, or converts to. A variant that neither holds
// nor converts to T is refused rather than written as a default value.
template<class T>
T variantValue(const QVariant& variant)
{
    const int id = qMetaTypeId<T>();
    if (variant.userType() == id)
        return variant.value<T>();
    QVariant converted(variant);
    if (variant.isValid() && converted.convert(id))
        return converted.value<T>();
    const char* name = variant.typeName();
    throw std::runtime_error(std::string("Tried to serialize QVariant with not supported type: ") + (name ? name : ""));
}

} // namespace orvane::serialization
