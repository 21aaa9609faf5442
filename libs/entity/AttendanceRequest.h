#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/EntityEnums.h"

#define ORVANE_DB_ROW_AttendanceRequest(FIELD, LINK) \
    FIELD(AttendanceRequestStatus, Status)

namespace orvane::db {

ORVANE_DB_ENTITY(AttendanceRequest, Entity, 1001, ORVANE_DB_ROW_AttendanceRequest, )

} // namespace orvane::db
