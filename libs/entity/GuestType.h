#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/GuestTypeInvalidatorReadersRelation.h"
#include "libs/entity/GuestTypePrivilegesRelation.h"
#include "libs/entity/GuestTypeTicketRulesRelation.h"
#include "libs/entity/GuestTypeUsersRelation.h"

#define ORVANE_DB_ROW_GuestType(FIELD, LINK)                                                           \
    FIELD(QString, Name)                                                                               \
    FIELD(bool, IsBuiltIn)                                                                             \
    LINK(Many, Guests, Guest, User, GuestTypeUsersRelation, First)                                     \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, GuestTypePrivilegesRelation, First) \
    LINK(Many, TicketRules, TicketRule, TicketRule, GuestTypeTicketRulesRelation, First)             \
    LINK(Many, InvalidatorReaders, InvalidatorReader, Reader, GuestTypeInvalidatorReadersRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(GuestType, Entity, 136, ORVANE_DB_ROW_GuestType, )

} // namespace orvane::db
