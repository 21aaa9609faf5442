#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUStatus(FIELD, LINK) \
    FIELD(int, CommunicationStatus)          \
    FIELD(bool, ServiceModeStatus)

namespace orvane::db {

ORVANE_DB_ENTITY(ACUStatus, Entity, 129, ORVANE_DB_ROW_ACUStatus, )

} // namespace orvane::db
