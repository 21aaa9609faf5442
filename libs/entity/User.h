#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AccessGroupUserRelation.h"
#include "libs/entity/CardUserRelation.h"
#include "libs/entity/DayOffTypeUserRelation.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/GuestTypeUsersRelation.h"
#include "libs/entity/TicketRuleUsersRelation.h"
#include "libs/entity/UserGender.h"
#include "libs/entity/UserPrivilegesRelation.h"
#include "libs/entity/UserWorktimeCorrectionsRelation.h"
#include "libs/entity/UserWorktimeProfileRelation.h"

#define ORVANE_DB_ROW_User(FIELD, LINK)                                                                             \
    FIELD(QString, DisplayName)                                                                                     \
    FIELD(QString, FirstName)                                                                                       \
    FIELD(QString, UserId)                                                                                          \
    FIELD(bool, IsGuest)                                                                                            \
    FIELD(bool, IsActive)                                                                                           \
    FIELD(bool, IsWatched)                                                                                          \
    FIELD(bool, IsWorktimeException)                                                                                \
    FIELD(bool, IsHandicapped)                                                                                      \
    FIELD(QDateTime, ValidFrom)                                                                                     \
    FIELD(QDateTime, ValidTo)                                                                                       \
    FIELD(QDateTime, HistoricValidTo)                                                                               \
    FIELD(QDateTime, LockoutEnds)                                                                                   \
    FIELD(QString, Pin)                                                                                             \
    FIELD(QString, PasswordHash)                                                                                    \
    FIELD(QDate, BirthDay)                                                                                          \
    FIELD(UserGender, Gender)                                                                                       \
    FIELD(QString, Language)                                                                                        \
    LINK(One, AccessGroup, AccessGroup, AccessGroup, AccessGroupUserRelation, Second)                               \
    LINK(One, Department, Department, Department, DepartmentUserRelation, Second)                                   \
    LINK(Many, Cards, Card, Card, CardUserRelation, Second)                                                         \
    LINK(Many, DayOffTypes, DayOffType, DayOffType, DayOffTypeUserRelation, Second)                                 \
    LINK(Many, WorktimeCorrections, WorktimeCorrection, WorktimeCorrection, UserWorktimeCorrectionsRelation, First) \
    LINK(One, TicketRule, TicketRule, TicketRule, TicketRuleUsersRelation, Second)                                  \
    LINK(One, GuestType, GuestType, GuestType, GuestTypeUsersRelation, Second)                                      \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, UserPrivilegesRelation, First)                   \
    LINK(Many, WorktimeProfiles, WorktimeProfile, WorktimeProfile, UserWorktimeProfileRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(User, Entity, 63, ORVANE_DB_ROW_User, )

} // namespace orvane::db
