#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(RecordingRuleUsersRelation, 205, RecordingRule, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
