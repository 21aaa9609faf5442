#pragma once

#include "libs/entity/EntityEnums.h"
#include "libs/serialization/EnumNameTable.h"
#include "serialization/values/ScalarValues.h"

#include <QString>

#include <string>
#include <type_traits>

namespace orvane::serialization {

// The program's own enumerations (name tables of orvane::common), not those of the entity library.
template<class E>
constexpr bool isProgramEnum = sqnd::serialization::hasEnumNames<E> && !db::IsEntityEnum<E>::value;

template<class E>
constexpr bool isEntityEnum = db::IsEntityEnum<E>::value;

// Writes E's text as one JSON string under the pending (or automatic) name.
template<class E, std::enable_if_t<isProgramEnum<E>, int> = 0>
cereal::JSONOutputArchive& saveEnumText(cereal::JSONOutputArchive& ar, const E& value)
{
    saveText(ar, sqnd::serialization::enumToName(value));
    return ar;
}

// Reads one JSON string and sets E: a plain enumeration keeps its value for an unknown
// name, a flag set becomes the OR of the known pieces.
template<class E, std::enable_if_t<isProgramEnum<E>, int> = 0>
cereal::JSONInputArchive& loadEnumText(cereal::JSONInputArchive& ar, E& value)
{
    sqnd::serialization::enumFromName(loadText(ar), value);
    return ar;
}

// Entity enumerations travel as their integer values (no value names are known for them).
template<class E, std::enable_if_t<isEntityEnum<E>, int> = 0>
cereal::JSONOutputArchive& saveEntityEnumValue(cereal::JSONOutputArchive& ar, const E& value)
{
    ar.writeName();
    ar.saveValue(static_cast<int>(value));
    return ar;
}

template<class E, std::enable_if_t<isEntityEnum<E>, int> = 0>
cereal::JSONInputArchive& loadEntityEnumValue(cereal::JSONInputArchive& ar, E& value)
{
    int number = 0;
    ar.loadValue(number);
    value = static_cast<E>(number);
    return ar;
}

} // namespace orvane::serialization

namespace orvane::common {

// Minimal-value hooks of the JSON archives for the program's enumerations.
template<class E, std::enable_if_t<orvane::serialization::isProgramEnum<E>, int> = 0>
std::string save_minimal(const cereal::JSONOutputArchive&, const E& value)
{
    return sqnd::serialization::enumToName(value);
}

template<class E, std::enable_if_t<orvane::serialization::isProgramEnum<E>, int> = 0>
void load_minimal(const cereal::JSONInputArchive&, E& value, const std::string& text)
{
    sqnd::serialization::enumFromName(text, value);
}

} // namespace orvane::common
