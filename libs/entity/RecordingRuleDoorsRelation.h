#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(RecordingRuleDoorsRelation, 203, RecordingRule, Door, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
