#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AdminGroupRelation.h"
#include "libs/entity/DisasterPlanExecutorAdministratorRelation.h"

#define ORVANE_DB_ROW_Administrator(FIELD, LINK)                                                                                 \
    FIELD(QString, FullName)                                                                                                     \
    FIELD(QString, Username)                                                                                                     \
    FIELD(QString, Email)                                                                                                        \
    FIELD(bool, IsActive)                                                                                                        \
    FIELD(QDateTime, LastLogin)                                                                                                  \
    FIELD(QString, ExternalId)                                                                                                   \
    FIELD(QDateTime, LockoutEnds)                                                                                                \
    LINK(Many, AdminGroups, AdminGroup, AdminGroup, AdminGroupRelation, First)                                                  \
    LINK(Many, ExecutableDisasterPlans, ExecutableDisasterPlan, DisasterPlan, DisasterPlanExecutorAdministratorRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(Administrator, Entity, 9, ORVANE_DB_ROW_Administrator, )

} // namespace orvane::db
