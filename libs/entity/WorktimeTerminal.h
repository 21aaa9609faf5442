#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeTerminal(FIELD, LINK) \
    FIELD(QString, Name)                            \
    FIELD(bool, AffectsLocationOfPeople)            \
    FIELD(QString, Serial)                          \
    FIELD(int, TerminalType)                        \
    FIELD(QString, HardwareVersion)                 \
    FIELD(QString, FirmwareVersion)                 \
    FIELD(QString, IpAddress)                       \
    FIELD(int, UdpPort)                             \
    FIELD(bool, IsActive)                           \
    FIELD(bool, IsInitialized)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeTerminal, Entity, 152, ORVANE_DB_ROW_WorktimeTerminal, )

} // namespace orvane::db
