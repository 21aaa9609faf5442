#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlansNotificateAdministratorsRelation, 250, DisasterPlan, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
