#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AutomatedReportRule, Entity, 147, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
