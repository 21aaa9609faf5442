#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/TimeProfileTimelineRelation.h"

#define ORVANE_DB_ROW_TimeProfile(FIELD, LINK)                                                   \
    FIELD(QString, Name)                                                                         \
    LINK(Many, TimelineGroups, TimelineGroup, TimelineGroup, TimeProfileTimelineRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(TimeProfile, Entity, 57, ORVANE_DB_ROW_TimeProfile, )

} // namespace orvane::db
