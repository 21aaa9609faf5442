#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_OvertimeSchedule(FIELD, LINK) \
    FIELD(QDate, Date)

namespace orvane::db {

ORVANE_DB_ENTITY(OvertimeSchedule, Entity, 250, ORVANE_DB_ROW_OvertimeSchedule, )

} // namespace orvane::db
