#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(AutomatedReportRuleAdminsRelation, 1034, AutomatedReportRule, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
