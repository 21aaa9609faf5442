#pragma once

#include "libs/entity/EntityEnums.h"

namespace orvane::db {

enum class UserGender : int
{
    Unknown = 0,
    Male = 1,
    Female = 2
};

} // namespace orvane::db

ORVANE_DB_ENUM(UserGender, Plain, {0, "Unknown"}, {1, "Male"}, {2, "Female"})
