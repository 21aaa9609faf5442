#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CompanyCalendarWorktimeTerminalsRelation.h"
#include "libs/entity/EvacuationAreaTerminalsRelation.h"
#include "libs/entity/MapTerminalRelation.h"
#include "libs/entity/WorktimeTerminalCameraRelation.h"
#include "libs/entity/WorktimeTerminalOverrideConfigsRelation.h"
#include "libs/entity/WorktimeTerminalTriggeredReadersRelation.h"

#define ORVANE_DB_ROW_WorktimeTerminal(FIELD, LINK)                                                                                              \
    FIELD(QString, Name)                                                                                                                         \
    FIELD(bool, AffectsLocationOfPeople)                                                                                                         \
    FIELD(QString, Serial)                                                                                                                       \
    FIELD(int, TerminalType)                                                                                                                     \
    FIELD(QString, HardwareVersion)                                                                                                              \
    FIELD(QString, FirmwareVersion)                                                                                                              \
    FIELD(QString, IpAddress)                                                                                                                    \
    FIELD(int, UdpPort)                                                                                                                          \
    FIELD(bool, IsActive)                                                                                                                        \
    FIELD(bool, IsInitialized)                                                                                                                   \
    LINK(One, Map, Map, Map, MapTerminalRelation, Second)                                                                                        \
    LINK(One, EvacuationArea, EvacuationArea, EvacuationArea, EvacuationAreaTerminalsRelation, Second)                                           \
    LINK(Many, TerminalOverrideConfigs, TerminalOverrideConfig, WorktimeTerminalOverrideConfig, WorktimeTerminalOverrideConfigsRelation, Second) \
    LINK(Many, Triggered, Triggered, Reader, WorktimeTerminalTriggeredReadersRelation, Second)                                                   \
    LINK(Many, Cameras, Camera, Camera, WorktimeTerminalCameraRelation, First)                                                                   \
    LINK(One, CompanyCalendar, CompanyCalendar, CompanyCalendar, CompanyCalendarWorktimeTerminalsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeTerminal, Entity, 152, ORVANE_DB_ROW_WorktimeTerminal, )

} // namespace orvane::db
