#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(RecordingRuleGroupsRelation, 204, RecordingRule, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
