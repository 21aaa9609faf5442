#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ActivityCodeAssignmentReaderRelation.h"
#include "libs/entity/ACUAntiPassbackAreaReadersRelation.h"
#include "libs/entity/ACUHeadcountAreaReadersRelation.h"
#include "libs/entity/ACUMasterlockConfigReadersRelation.h"
#include "libs/entity/BagcheckConfigReaderRelation.h"
#include "libs/entity/DoorReaderRelation.h"
#include "libs/entity/ManagedCompanyReadersRelation.h"
#include "libs/entity/MulticardConfigReaderRelation.h"
#include "libs/entity/PatrolRouteReadersRelation.h"
#include "libs/entity/ReaderACURelation.h"
#include "libs/entity/ReaderPrivilegesRelation.h"
#include "libs/entity/ReaderSupportedCardTypesRelation.h"
#include "libs/entity/Truck_LPRChannelReadersRelation.h"

#define ORVANE_DB_ROW_Reader(FIELD, LINK)                                                                          \
    FIELD(QString, Name)                                                                                           \
    FIELD(QString, DerivedName)                                                                                    \
    FIELD(bool, IsAttendanceException)                                                                             \
    FIELD(int, Kind)                                                                                               \
    FIELD(int, Role)                                                                                               \
    FIELD(int, Mode)                                                                                               \
    FIELD(int, DoNotDisturbConfig)                                                                                 \
    FIELD(bool, DefaultSupercodeEnabled)                                                                           \
    FIELD(bool, IsSupercodeEnabled)                                                                                \
    FIELD(bool, DefaultThreatcodeEnabled)                                                                          \
    FIELD(bool, IsThreatcodeEnabled)                                                                               \
    FIELD(bool, DefaultBruteforceProtectionEnabled)                                                                \
    FIELD(bool, IsBruteforceProtectionEnabled)                                                                     \
    FIELD(int, BeepConfig)                                                                                         \
    FIELD(bool, MustEnterActivityCode)                                                                             \
    FIELD(bool, DontReportUnknownCards)                                                                            \
    FIELD(bool, DefaultReaderSettings)                                                                             \
    LINK(One, Acu, Acu, ACU, ReaderACURelation, First)                                                             \
    LINK(One, Door, Door, Door, DoorReaderRelation, Second)                                                        \
    LINK(One, AntiPassbackArea, AntiPassbackArea, AntiPassbackAreaACU, ACUAntiPassbackAreaReadersRelation, Second) \
    LINK(One, HeadcountArea, HeadcountArea, HeadcountAreaACU, ACUHeadcountAreaReadersRelation, Second)             \
    LINK(Many, PatrolRoutes, PatrolRoute, PatrolRoute, PatrolRouteReadersRelation, Second)                         \
    LINK(Many, ManagedCompanies, ManagedCompanie, ManagedCompany, ManagedCompanyReadersRelation, Second)           \
    LINK(One, BagcheckConfig, BagcheckConfig, BagcheckConfig, BagcheckConfigReaderRelation, Second)                \
    LINK(One, MulticardConfig, MulticardConfig, MulticardConfig, MulticardConfigReaderRelation, Second)            \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, ReaderPrivilegesRelation, First)                \
    LINK(One, MasterlockConfig, MasterlockConfig, MasterlockConfigACU, ACUMasterlockConfigReadersRelation, Second) \
    LINK(Many, ActivityCodes, ActivityCode, ActivityCodeAssignment, ActivityCodeAssignmentReaderRelation, Second)  \
    LINK(One, SupportedCardType, SupportedCardType, CardType, ReaderSupportedCardTypesRelation, First)             \
    LINK(Many, LprChannels, LprChannel, Truck_LPRChannel, Truck_LPRChannelReadersRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(Reader, Entity, 53, ORVANE_DB_ROW_Reader, )

} // namespace orvane::db
