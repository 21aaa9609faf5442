#pragma once

#include "libs/entity/EnumTypeList.h"

#include <QString>

namespace orvane::db {

// Numbers of the entity library's enumerations (keys of the enumeration text converters).
enum class EnumType : int
{
    Invalid = -1,
#define ORVANE_DB_ENUM_TYPE_ENUMERATOR(name, number) name = number,
    ORVANE_DB_ENUM_TYPES(ORVANE_DB_ENUM_TYPE_ENUMERATOR)
#undef ORVANE_DB_ENUM_TYPE_ENUMERATOR
};

// The number of the enumeration with this bare name ("UserGender"); Invalid when unknown.
EnumType stringToEnumType(const QString& name);

} // namespace orvane::db
