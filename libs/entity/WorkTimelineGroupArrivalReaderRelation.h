#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupArrivalReaderRelation, 225, Reader, WorkTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
