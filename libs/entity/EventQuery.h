#pragma once

#include "libs/entity/OrderingTerm.h"
#include "libs/entity/ProjectionRow.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// Projections of the event query: the rows of the event list and of the vehicle events, and
// their ordering terms.
#define ORVANE_DB_TRUCK_EVENTS_ORDERING(X, Class) \
    X(Class, event_acuTimestamp)                  \
    X(Class, event_userName)                      \
    X(Class, event_truck_licensePlate)            \
    X(Class, event_truck_recognizedLicensePlate)  \
    X(Class, event_readerName)

#define ORVANE_DB_EVENT_LIST_COLUMNS(X)                    \
    X(int, event_id)                                       \
    X(int, event_number)                                   \
    X(int, event_code)                                     \
    X(int, event_rawCode)                                  \
    X(QString, event_description)                          \
    X(bool, event_isAlert)                                 \
    X(bool, event_isSuspicious)                            \
    X(bool, event_isSystemEvent)                           \
    X(QDateTime, event_acuTimestamp)                       \
    X(QDateTime, event_serverTimestamp)                    \
    X(int, event_activityCodeNumber)                       \
    X(int, event_areaNumber)                               \
    X(int, event_customData)                               \
    X(int, event_acuId)                                    \
    X(int, event_readerId)                                 \
    X(int, event_door_id)                                  \
    X(int, event_zoneId)                                   \
    X(int, event_terminalId)                               \
    X(int, event_userId)                                   \
    X(int, event_accessGroupId)                            \
    X(int, event_departmentId)                             \
    X(int, event_guestTypeId)                              \
    X(int, event_adminId)                                  \
    X(int, event_entityTypeId)                             \
    X(int, event_entityId)                                 \
    X(QString, event_acuName)                              \
    X(QString, event_readerName)                           \
    X(QString, event_readerRoleName)                       \
    X(QString, event_doorName)                             \
    X(QString, event_doorModeName)                         \
    X(QString, event_zoneName)                             \
    X(QString, event_terminalName)                         \
    X(QString, event_userName)                             \
    X(QString, event_accessGroupName)                      \
    X(QString, event_departmentName)                       \
    X(QString, event_guestTypeName)                        \
    X(QString, event_cardTypeName)                         \
    X(QString, event_adminName)                            \
    X(QString, event_adminGroupName)                       \
    X(QString, event_areaName)                             \
    X(QString, event_ruleName)                             \
    X(int, event_cardId)                                   \
    X(QString, event_cardNumber)                           \
    X(int, event_cardFunction)                             \
    X(int, event_fingerprintId)                            \
    X(int, event_fingerprintNumber)                        \
    X(bool, event_userIsGuest)                             \
    X(bool, event_userIsWatched)                           \
    X(bool, event_zoneIsProtected)                         \
    X(int, event_door_map_id)                              \
    X(QString, event_door_map_name)                        \
    X(int, event_recordingsState)                          \
    X(QString, event_eventMetaData_acuRecordingData)       \
    X(int, event_eventMetaData_acuRecordingsState)         \
    X(int, event_eventMetaData_terminalRecordingsState)    \
    X(QString, event_eventMetaData_terminalGeoCoordinates) \
    X(QString, event_managedCompanyIds)                    \
    X(QString, event_truck_recognizedLicensePlate)         \
    X(QString, event_truck_licensePlate)                   \
    X(int, event_truck_truckId)                            \
    X(int, event_truck_vehicleGroupId)                     \
    X(QString, event_truck_vehicleGroupName)               \
    X(bool, event_truck_isGuest)                           \
    X(QString, event_truck_recognizedContainer1)           \
    X(QString, event_truck_recognizedContainer2)           \
    X(QString, event_truck_container1)                     \
    X(QString, event_truck_container2)                     \
    X(bool, event_truck_isPassenger)

#define ORVANE_DB_TRUCK_EVENTS_COLUMNS(X)          \
    X(int, event_id)                               \
    X(int, event_number)                           \
    X(int, event_code)                             \
    X(int, event_rawCode)                          \
    X(QString, event_description)                  \
    X(bool, event_isAlert)                         \
    X(bool, event_isSuspicious)                    \
    X(QDateTime, event_acuTimestamp)               \
    X(QDateTime, event_serverTimestamp)            \
    X(int, event_activityCodeNumber)               \
    X(int, event_areaNumber)                       \
    X(int, event_customData)                       \
    X(int, event_acuId)                            \
    X(QString, event_readerId)                     \
    X(int, event_door_id)                          \
    X(int, event_zoneId)                           \
    X(int, event_userId)                           \
    X(int, event_accessGroupId)                    \
    X(int, event_departmentId)                     \
    X(int, event_guestTypeId)                      \
    X(QString, event_acuName)                      \
    X(QString, event_readerName)                   \
    X(QString, event_readerRoleName)               \
    X(QString, event_doorName)                     \
    X(QString, event_doorModeName)                 \
    X(QString, event_zoneName)                     \
    X(QString, event_userName)                     \
    X(QString, event_accessGroupName)              \
    X(QString, event_departmentName)               \
    X(QString, event_guestTypeName)                \
    X(QString, event_cardTypeName)                 \
    X(QString, event_adminName)                    \
    X(QString, event_adminGroupName)               \
    X(int, event_cardId)                           \
    X(QString, event_cardNumber)                   \
    X(int, event_cardFunction)                     \
    X(int, event_fingerprintId)                    \
    X(int, event_fingerprintNumber)                \
    X(bool, event_userIsGuest)                     \
    X(bool, event_userIsWatched)                   \
    X(bool, event_zoneIsProtected)                 \
    X(int, event_recordingsState)                  \
    X(int, event_companyId)                        \
    X(QString, event_companyName)                  \
    X(QString, event_truck_recognizedLicensePlate) \
    X(QString, event_truck_licensePlate)           \
    X(int, event_truck_truckId)                    \
    X(int, event_truck_vehicleGroupId)             \
    X(QString, event_truck_vehicleGroupName)       \
    X(bool, event_truck_isGuest)                   \
    X(QString, event_truck_recognizedContainer1)   \
    X(QString, event_truck_recognizedContainer2)   \
    X(QString, event_truck_container1)             \
    X(QString, event_truck_container2)             \
    X(bool, event_truck_isPassenger)

namespace orvane::db::EventQuery {

namespace detail {
struct getProjectionForEventListOrderingTag;
struct getProjectionForTruckEventsOrderingTag;
} // namespace detail

// Ordering of the rows of the event list.
class getProjectionForEventListOrdering : public OrderingTerm<detail::getProjectionForEventListOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;
};

// Ordering of the rows of the vehicle activity page.
class getProjectionForTruckEventsOrdering : public OrderingTerm<detail::getProjectionForTruckEventsOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;

    ORVANE_DB_TRUCK_EVENTS_ORDERING(ORVANE_DB_ORDERING_DECLARE, getProjectionForTruckEventsOrdering)
};

ORVANE_DB_TRUCK_EVENTS_ORDERING(ORVANE_DB_ORDERING_DEFINE, getProjectionForTruckEventsOrdering)

// One event of the event list; every column may be missing.
struct getProjectionForEventListRow
{
    ORVANE_DB_EVENT_LIST_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

// One event of the vehicle activity page; every column may be missing. The reader id is a
// text here, unlike in the event list.
struct getProjectionForTruckEventsRow
{
    ORVANE_DB_TRUCK_EVENTS_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::db::EventQuery

Q_DECLARE_METATYPE(orvane::db::EventQuery::getProjectionForEventListOrdering)
Q_DECLARE_METATYPE(orvane::db::EventQuery::getProjectionForTruckEventsOrdering)
Q_DECLARE_METATYPE(orvane::db::EventQuery::getProjectionForEventListRow)
Q_DECLARE_METATYPE(orvane::db::EventQuery::getProjectionForTruckEventsRow)
