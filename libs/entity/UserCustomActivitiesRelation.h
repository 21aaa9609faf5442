#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserCustomActivitiesRelation(FIELD, HANDLE) \
    HANDLE(CustomActivities, Second)

namespace orvane::db {

ORVANE_DB_RELATION(UserCustomActivitiesRelation, 140, User, CustomActivity, ORVANE_DB_ROW_UserCustomActivitiesRelation)

} // namespace orvane::db
