#pragma once

#include "libs/entity/EntityEnums.h"

namespace orvane::db {

enum class AttendanceRequestStatus : int
{
    None = 0,
    Pending = 1,
    Accepted = 2,
    Rejected = 3,
    Withdrawn = 4
};

} // namespace orvane::db

ORVANE_DB_ENUM(AttendanceRequestStatus, Plain, {0, "None"}, {1, "Pending"}, {2, "Accepted"}, {3, "Rejected"},
               {4, "Withdrawn"})
