#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupLeaveReaderRelation, 226, Reader, WorkTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
