#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkTimelineGroupArrivalReaderRelation(FIELD, HANDLE) \
    HANDLE(ArrivalReaders, First)

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupArrivalReaderRelation, 225, Reader, WorkTimelineGroup, ORVANE_DB_ROW_WorkTimelineGroupArrivalReaderRelation)

} // namespace orvane::db
