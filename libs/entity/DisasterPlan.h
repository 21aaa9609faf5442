#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DisasterPlanExecutorAdministratorRelation.h"
#include "libs/entity/DisasterPlansAuxRelayACUsRelation.h"
#include "libs/entity/DisasterPlansControlledDoorsRelation.h"
#include "libs/entity/DisasterPlansNotificateAdministratorsRelation.h"
#include "libs/entity/DisasterPlansSpecialCardReadersRelation.h"
#include "libs/entity/DisasterPlansThreatCodeReaderRelation.h"

#define ORVANE_DB_ROW_DisasterPlan(FIELD, LINK)                                                                                    \
    FIELD(QString, Name)                                                                                                           \
    FIELD(int, Priority)                                                                                                           \
    LINK(Many, ControlledDoors, ControlledDoor, Door, DisasterPlansControlledDoorsRelation, First)                                 \
    LINK(Many, AuxRelayACUs, AuxRelayACU, ACU, DisasterPlansAuxRelayACUsRelation, First)                                           \
    LINK(Many, ExecutorAdministrators, ExecutorAdministrator, Administrator, DisasterPlanExecutorAdministratorRelation, First)     \
    LINK(Many, ThreatCodeReaders, ThreatCodeReader, Reader, DisasterPlansThreatCodeReaderRelation, First)                          \
    LINK(Many, SpecialCardReader, SpecialCardReader, Reader, DisasterPlansSpecialCardReadersRelation, First)                       \
    LINK(Many, NotifyedAdministrators, NotifyedAdministrator, Administrator, DisasterPlansNotificateAdministratorsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(DisasterPlan, Entity, 160, ORVANE_DB_ROW_DisasterPlan, )

} // namespace orvane::db
