#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/GuestDeletion_ConfigurationGuestTypeRelation.h"

#define ORVANE_DB_ROW_GuestDeletion_Configuration(FIELD, LINK)                                        \
    FIELD(QString, Name)                                                                              \
    LINK(Many, GuestTypes, GuestType, GuestType, GuestDeletion_ConfigurationGuestTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(GuestDeletion_Configuration, Entity, 277, ORVANE_DB_ROW_GuestDeletion_Configuration, )

} // namespace orvane::db
