#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ObservationProfileAdminGroupRelation.h"
#include "libs/entity/ObservationProfileAdminRelation.h"
#include "libs/entity/ObservationProfileReaderRelation.h"
#include "libs/entity/ObservationProfileTerminalRelation.h"
#include "libs/entity/ObservationProfileZoneRelation.h"

#define ORVANE_DB_ROW_ObservationProfile(FIELD, LINK)                                            \
    FIELD(QString, Name)                                                                         \
    FIELD(bool, IsBuiltIn)                                                                       \
    FIELD(bool, IsPrivate)                                                                       \
    LINK(Many, AdminGroups, AdminGroup, AdminGroup, ObservationProfileAdminGroupRelation, First) \
    LINK(Many, Admins, Admin, Administrator, ObservationProfileAdminRelation, First)             \
    LINK(Many, Readers, Reader, Reader, ObservationProfileReaderRelation, First)                 \
    LINK(Many, Terminals, Terminal, WorktimeTerminal, ObservationProfileTerminalRelation, First) \
    LINK(Many, Zones, Zone, AccessZone, ObservationProfileZoneRelation, First)                   \
    LINK(OneView, Admin, Admin, Administrator, ObservationProfileAdminRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(ObservationProfile, Entity, 49, ORVANE_DB_ROW_ObservationProfile, )

} // namespace orvane::db
