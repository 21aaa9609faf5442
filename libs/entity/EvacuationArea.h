#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/EvacuationAreaACUsRelation.h"
#include "libs/entity/EvacuationAreaManagerAdminsRelation.h"
#include "libs/entity/EvacuationAreaNotifyAdminsRelation.h"
#include "libs/entity/EvacuationAreaTerminalsRelation.h"

#define ORVANE_DB_ROW_EvacuationArea(FIELD, LINK)                                                             \
    FIELD(QString, Name)                                                                                      \
    LINK(Many, Acus, Acu, ACU, EvacuationAreaACUsRelation, First)                                             \
    LINK(Many, Terminals, Terminal, WorktimeTerminal, EvacuationAreaTerminalsRelation, First)                 \
    LINK(Many, ManagerAdminGroups, ManagerAdminGroup, AdminGroup, EvacuationAreaManagerAdminsRelation, First) \
    LINK(Many, NotifyAdminGroups, NotifyAdminGroup, AdminGroup, EvacuationAreaNotifyAdminsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(EvacuationArea, Entity, 144, ORVANE_DB_ROW_EvacuationArea, )

} // namespace orvane::db
