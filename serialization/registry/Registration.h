#pragma once

#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/VariantValue.h"
#include "serialization/values/ValueIO.h"

#include <QMetaType>

#include <string>

// The four registry functions of a record or enumeration, and the registration steps that
// file them under the type's full name (which is also its meta-type name).
namespace orvane::serialization {

namespace registration_detail {

inline void setRootName(cereal::JSONOutputArchive& ar, const sqnd::serialization::RootName& name)
{
    if (name)
        ar.setNextName(name->c_str());
}

inline void setRootName(cereal::JSONInputArchive& ar, const sqnd::serialization::RootName& name)
{
    if (name)
        ar.setNextName(name->c_str());
}

template<class T, class Registry>
void fill(const std::string& key)
{
    Registry::serializers[key] = [](cereal::JSONOutputArchive& ar, const void* object,
                                    sqnd::serialization::RootName name) {
        setRootName(ar, name);
        writeValue(ar, *static_cast<const T*>(object));
    };
    Registry::deserializers[key] = [](cereal::JSONInputArchive& ar, void* object, sqnd::serialization::RootName name) {
        setRootName(ar, name);
        readValue(ar, *static_cast<T*>(object));
    };
    Registry::qserializers[key] = [](cereal::JSONOutputArchive& ar, const QVariant& variant,
                                     sqnd::serialization::RootName name) {
        const T value = variantValue<T>(variant);
        setRootName(ar, name);
        if constexpr (isEntityEnum<T>)
            saveQString(ar, db::toString(value)); // a variant carries the value as text
        else
            writeValue(ar, value);
    };
    Registry::qdeserializers[key] = [](cereal::JSONInputArchive& ar, QVariant& variant,
                                       sqnd::serialization::RootName name) {
        T value{}; // enumerations start at 0; records are default records
        setRootName(ar, name);
        if constexpr (isEntityEnum<T>) {
            QString text;
            loadQString(ar, text);
            value = db::enumFromString<T>(text);
        } else {
            readValue(ar, value);
        }
        variant.setValue(value); // only after a complete read
    };
}

template<class T>
void declareMetaType(const std::string& key)
{
    const int id = qRegisterMetaType<T>(key.c_str());
    Q_ASSERT(key == QMetaType::typeName(id));
    Q_UNUSED(id);
}

} // namespace registration_detail

// Files record T (or an entity enumeration nested in an entity record) in DTOSerializers.
template<class T>
void registerDtoType(const std::string& key)
{
    registration_detail::declareMetaType<T>(key);
    registration_detail::fill<T, sqnd::serialization::DTOSerializers>(key);
}

// Files enumeration E of the program in EnumSerializers.
template<class E>
void registerEnumType(const std::string& key)
{
    static_assert(isProgramEnum<E>, "only enumerations with a name table are filed here");
    registration_detail::declareMetaType<E>(key);
    registration_detail::fill<E, sqnd::serialization::EnumSerializers>(key);
}

} // namespace orvane::serialization
