#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkTimelineGroupLeaveReaderRelation(FIELD, HANDLE) \
    HANDLE(LeaveReaders, First)

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupLeaveReaderRelation, 226, Reader, WorkTimelineGroup, ORVANE_DB_ROW_WorkTimelineGroupLeaveReaderRelation)

} // namespace orvane::db
