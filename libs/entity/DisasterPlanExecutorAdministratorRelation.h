#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DisasterPlanExecutorAdministratorRelation(FIELD, HANDLE) \
    HANDLE(ExecutableDisasterPlans, First)

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlanExecutorAdministratorRelation, 246, DisasterPlan, Administrator, ORVANE_DB_ROW_DisasterPlanExecutorAdministratorRelation)

} // namespace orvane::db
