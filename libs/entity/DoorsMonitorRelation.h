#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorsMonitorRelation(FIELD, HANDLE) \
    FIELD(int, Order)                                     \
    FIELD(bool, IsPinned)                                 \
    FIELD(bool, WithPhoto)

namespace orvane::db {

ORVANE_DB_RELATION(DoorsMonitorRelation, 58, MonitorProfile, Door, ORVANE_DB_ROW_DoorsMonitorRelation)

inline void setRelationValues(DoorsMonitorRelation& relation, int order, bool isPinned, bool withPhoto)
{
    relation.setOrder(order);
    relation.setIsPinned(isPinned);
    relation.setWithPhoto(withPhoto);
}

} // namespace orvane::db
