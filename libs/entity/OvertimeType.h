#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_OvertimeType(FIELD, LINK) \
    FIELD(QString, Name)                        \
    FIELD(int, Kind)                            \
    FIELD(QString, PayrollCode)                 \
    FIELD(bool, Allowance)                      \
    FIELD(int, Color)

namespace orvane::db {

ORVANE_DB_ENTITY(OvertimeType, Entity, 73, ORVANE_DB_ROW_OvertimeType, )

} // namespace orvane::db
