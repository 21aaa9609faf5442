#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AccessGroupUserRelation.h"
#include "libs/entity/APBExceptionUserRulesRelation.h"
#include "libs/entity/CardUserRelation.h"
#include "libs/entity/DayOffTypeUserRelation.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/DoorFirstCardUsersRelation.h"
#include "libs/entity/FingerprintUserRelation.h"
#include "libs/entity/GuestTypeUsersRelation.h"
#include "libs/entity/HeadcountExceptionUserRulesRelation.h"
#include "libs/entity/MasterlockConfigUsersRelation.h"
#include "libs/entity/MulticardExceptionUserRulesRelation.h"
#include "libs/entity/MulticardMandatoryUserRulesRelation.h"
#include "libs/entity/OvertimeScheduleAffectedUserRelation.h"
#include "libs/entity/TicketRuleUsersRelation.h"
#include "libs/entity/Truck_TruckUsersRelation.h"
#include "libs/entity/Truck_VehicleGroupUsersRelation.h"
#include "libs/entity/UserCustomActivitiesRelation.h"
#include "libs/entity/UserDayOffLimitCorrectionRelation.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/UserPrivilegesRelation.h"
#include "libs/entity/UserWorktimeCorrectionsRelation.h"
#include "libs/entity/UserWorktimeProfileRelation.h"
#include "libs/entity/VisitorCompanyUserRelation.h"

#define ORVANE_DB_ROW_User(FIELD, LINK)                                                                                                  \
    FIELD(QString, DisplayName)                                                                                                          \
    FIELD(QString, FirstName)                                                                                                            \
    FIELD(QString, UserId)                                                                                                               \
    FIELD(bool, IsGuest)                                                                                                                 \
    FIELD(bool, IsActive)                                                                                                                \
    FIELD(bool, IsWatched)                                                                                                               \
    FIELD(bool, IsWorktimeException)                                                                                                     \
    FIELD(bool, IsHandicapped)                                                                                                           \
    FIELD(QDateTime, ValidFrom)                                                                                                          \
    FIELD(QDateTime, ValidTo)                                                                                                            \
    FIELD(QDateTime, HistoricValidTo)                                                                                                    \
    FIELD(QDateTime, LockoutEnds)                                                                                                        \
    FIELD(QString, Pin)                                                                                                                  \
    FIELD(QString, PasswordHash)                                                                                                         \
    FIELD(QDate, BirthDay)                                                                                                               \
    FIELD(UserGender, Gender)                                                                                                            \
    FIELD(QString, Language)                                                                                                             \
    FIELD(QString, Email)                                                                                                                \
    FIELD(QString, PhotoUrl)                                                                                                             \
    FIELD(bool, IsDeviceManager)                                                                                                         \
    LINK(One, AccessGroup, AccessGroup, AccessGroup, AccessGroupUserRelation, Second)                                                    \
    LINK(One, Department, Department, Department, DepartmentUserRelation, First)                                                        \
    LINK(Many, Cards, Card, Card, CardUserRelation, Second)                                                                              \
    LINK(Many, DayOffTypes, DayOffType, DayOffType, DayOffTypeUserRelation, Second)                                                      \
    LINK(Many, WorktimeCorrections, WorktimeCorrection, WorktimeCorrection, UserWorktimeCorrectionsRelation, First)                      \
    LINK(One, TicketRule, TicketRule, TicketRule, TicketRuleUsersRelation, Second)                                                       \
    LINK(One, GuestType, GuestType, GuestType, GuestTypeUsersRelation, Second)                                                           \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, UserPrivilegesRelation, First)                                        \
    LINK(Many, WorktimeProfiles, WorktimeProfile, WorktimeProfile, UserWorktimeProfileRelation, First)                                   \
    LINK(Many, ApbExceptionRules, ApbExceptionRule, APBRuleExceptionUser, APBExceptionUserRulesRelation, Second)                         \
    LINK(Many, HeadcountExceptionRules, HeadcountExceptionRule, HeadcountRuleExceptionUser, HeadcountExceptionUserRulesRelation, Second) \
    LINK(Many, MulticardExceptionRules, MulticardExceptionRule, MulticardRuleExceptionUser, MulticardExceptionUserRulesRelation, Second) \
    LINK(Many, MulticardMandatoryRules, MulticardMandatoryRule, MulticardRuleMandatoryUser, MulticardMandatoryUserRulesRelation, Second) \
    LINK(Many, MasterlockConfigs, MasterlockConfig, MasterlockConfigAbstract, MasterlockConfigUsersRelation, Second)                     \
    LINK(Many, FirstCardDoors, FirstCardDoor, Door, DoorFirstCardUsersRelation, Second)                                                  \
    LINK(One, Truck, Truck, Truck_Truck, Truck_TruckUsersRelation, Second)                                                               \
    LINK(Many, DayOffLimitCorrections, DayOffLimitCorrection, DayOffLimitCorrection, UserDayOffLimitCorrectionRelation, First)           \
    LINK(Many, UsableVehicleGroups, UsableVehicleGroup, Truck_VehicleGroup, Truck_VehicleGroupUsersRelation, Second)                     \
    LINK(Many, CustomActivities, CustomActivitie, CustomActivity, UserCustomActivitiesRelation, First)                                   \
    LINK(Many, Fingerprints, Fingerprint, FingerprintTemplate, FingerprintUserRelation, Second)                                          \
    LINK(One, Company, Company, VisitorCompany, VisitorCompanyUserRelation, Second)                                                      \
    LINK(Many, OvertimeSchedules, OvertimeSchedule, OvertimeSchedule, OvertimeScheduleAffectedUserRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(User, Entity, 63, ORVANE_DB_ROW_User, )

} // namespace orvane::db
