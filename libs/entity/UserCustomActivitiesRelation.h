#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCustomActivitiesRelation, 1030, User, CustomActivity, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
