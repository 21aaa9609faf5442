#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DoorsMonitorRelation.h"
#include "libs/entity/MonitorProfileAdminGroupRelation.h"
#include "libs/entity/TerminalsMonitorRelation.h"

#define ORVANE_DB_ROW_MonitorProfile(FIELD, LINK)                                            \
    FIELD(QString, Name)                                                                     \
    LINK(Many, Doors, Door, Door, DoorsMonitorRelation, First)                               \
    LINK(Many, AdminGroups, AdminGroup, AdminGroup, MonitorProfileAdminGroupRelation, First) \
    LINK(Many, Terminals, Terminal, WorktimeTerminal, TerminalsMonitorRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(MonitorProfile, Entity, 42, ORVANE_DB_ROW_MonitorProfile, )

} // namespace orvane::db
