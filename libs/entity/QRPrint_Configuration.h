#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/QRPrint_ConfigurationACURelation.h"
#include "libs/entity/QRPrint_ConfigurationDefaultGuestTypeRelation.h"
#include "libs/entity/QRPrint_ConfigurationResponsibleAdministratorsRelation.h"
#include "libs/entity/QRPrint_ConfigurationResponsibleUsersRelation.h"

#define ORVANE_DB_ROW_QRPrint_Configuration(FIELD, LINK)                                                                        \
    FIELD(QString, Name)                                                                                                        \
    LINK(One, ACU, ACU, ACU, QRPrint_ConfigurationACURelation, First)                                                           \
    LINK(One, DefaultGuestType, DefaultGuestType, GuestType, QRPrint_ConfigurationDefaultGuestTypeRelation, First)              \
    LINK(Many, SupervisorAdmins, SupervisorAdmin, Administrator, QRPrint_ConfigurationResponsibleAdministratorsRelation, First) \
    LINK(Many, SupervisorUsers, SupervisorUser, User, QRPrint_ConfigurationResponsibleUsersRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(QRPrint_Configuration, Entity, 274, ORVANE_DB_ROW_QRPrint_Configuration, )

} // namespace orvane::db
