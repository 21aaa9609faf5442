#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUAntiPassbackAreaRelation.h"
#include "libs/entity/ACUAntiPassbackConfigRelation.h"
#include "libs/entity/ACUHeadcountAreaRelation.h"
#include "libs/entity/ACUHeadcountLimitConfigRelation.h"
#include "libs/entity/ACUInterlockConfigRelation.h"
#include "libs/entity/ACUMasterlockConfigRelation.h"
#include "libs/entity/ACUPowerSupplyRelation.h"
#include "libs/entity/CompanyCalendarAcusRelation.h"
#include "libs/entity/DisasterPlanTriggerAuxInputACUsRelation.h"
#include "libs/entity/EvacuationAreaACUsRelation.h"
#include "libs/entity/MapACURelation.h"
#include "libs/entity/ReaderACURelation.h"

#define ORVANE_DB_ROW_ACU(FIELD, LINK)                                                                                      \
    FIELD(QString, Name)                                                                                                    \
    FIELD(QString, Serial)                                                                                                  \
    FIELD(bool, IsActive)                                                                                                   \
    FIELD(bool, IsInitialized)                                                                                              \
    FIELD(QDateTime, HistoricValidTo)                                                                                       \
    FIELD(int, AcuType)                                                                                                     \
    FIELD(int, UdpPort)                                                                                                     \
    FIELD(int, DefaultUdpPort)                                                                                              \
    FIELD(QString, IpAddress)                                                                                               \
    FIELD(QString, Netmask)                                                                                                 \
    FIELD(QString, Gateway)                                                                                                 \
    FIELD(QDateTime, LastTampered)                                                                                          \
    FIELD(int, DoorMode)                                                                                                    \
    FIELD(int, AuxInput1Config)                                                                                             \
    FIELD(int, AuxInput2Config)                                                                                             \
    FIELD(int, AuxRelay1Config)                                                                                             \
    FIELD(int, AuxRelay2Config)                                                                                             \
    LINK(Many, Readers, Reader, Reader, ReaderACURelation, Second)                                                          \
    LINK(Many, MasterlockConfigs, MasterlockConfig, MasterlockConfigACU, ACUMasterlockConfigRelation, First)                \
    LINK(Many, HeadcountAreas, HeadcountArea, HeadcountAreaACU, ACUHeadcountAreaRelation, First)                            \
    LINK(One, HeadcountLimitConfig, HeadcountLimitConfig, HeadcountLimitConfig, ACUHeadcountLimitConfigRelation, First)     \
    LINK(Many, InterlockConfigs, InterlockConfig, InterlockConfig, ACUInterlockConfigRelation, First)                       \
    LINK(Many, AntiPassbackAreas, AntiPassbackArea, AntiPassbackAreaACU, ACUAntiPassbackAreaRelation, First)                \
    LINK(One, AntiPassbackConfig, AntiPassbackConfig, AntiPassbackConfig, ACUAntiPassbackConfigRelation, First)             \
    LINK(One, Map, Map, Map, MapACURelation, Second)                                                                        \
    LINK(Many, PowerSupply, PowerSupply, PowerSupplyUnit, ACUPowerSupplyRelation, First)                                    \
    LINK(One, CompanyCalendar, CompanyCalendar, CompanyCalendar, CompanyCalendarAcusRelation, Second)                       \
    LINK(One, EvacuationArea, EvacuationArea, EvacuationArea, EvacuationAreaACUsRelation, Second)                           \
    LINK(Many, DisasterPlanToTrigger, DisasterPlanToTrigger, DisasterPlan, DisasterPlanTriggerAuxInputACUsRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(ACU, Entity, 0, ORVANE_DB_ROW_ACU, )

} // namespace orvane::db
