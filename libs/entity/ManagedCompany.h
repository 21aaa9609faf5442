#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ManagedCompanyCamerasRelation.h"
#include "libs/entity/ManagedCompanyReadersRelation.h"
#include "libs/entity/ManagedCompanyTerminalsRelation.h"
#include "libs/entity/ManagedCompanyZonesRelation.h"

#define ORVANE_DB_ROW_ManagedCompany(FIELD, LINK)                                                             \
    FIELD(QString, Name)                                                                                      \
    FIELD(bool, IsBuiltIn)                                                                                    \
    FIELD(QDateTime, HistoricValidTo)                                                                         \
    LINK(Many, Readers, Reader, Reader, ManagedCompanyReadersRelation, First)                                 \
    LINK(Many, Zones, Zone, AccessZone, ManagedCompanyZonesRelation, First)                                   \
    LINK(Many, WorktimeTerminals, WorktimeTerminal, WorktimeTerminal, ManagedCompanyTerminalsRelation, First) \
    LINK(Many, Cameras, Camera, Camera, ManagedCompanyCamerasRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(ManagedCompany, Entity, 265, ORVANE_DB_ROW_ManagedCompany, )

} // namespace orvane::db
