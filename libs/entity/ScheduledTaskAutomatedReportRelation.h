#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ScheduledTaskAutomatedReportRelation, 1053, ScheduledTask, AutomatedReportRule, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
