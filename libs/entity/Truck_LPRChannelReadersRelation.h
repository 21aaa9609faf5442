#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_Truck_LPRChannelReadersRelation(FIELD, HANDLE) \
    HANDLE(LprChannels, First)

namespace orvane::db {

ORVANE_DB_RELATION(Truck_LPRChannelReadersRelation, 1015, Truck_LPRChannel, Reader, ORVANE_DB_ROW_Truck_LPRChannelReadersRelation)

} // namespace orvane::db
