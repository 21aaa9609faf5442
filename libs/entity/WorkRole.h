#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkRole(FIELD, LINK) \
    FIELD(QString, Name)

namespace orvane::db {

ORVANE_DB_ENTITY(WorkRole, Entity, 280, ORVANE_DB_ROW_WorkRole, )

} // namespace orvane::db
