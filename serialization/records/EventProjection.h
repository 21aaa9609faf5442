#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/common/ICloneable.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/records/RecordFieldKinds.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// One event or alert as the monitoring screens list it: what happened where, to whom and with which
// card, recordings and licence plates. Every member from rawCode on may be missing.
struct EventProjection : public ICloneable<EventProjection>
{
    template<class T>
    using Opt = std::experimental::optional<T>;

    int id = 0;
    int code = 0;
    Opt<int> rawCode;
    Opt<qulonglong> customData;
    Opt<quint8> activityCode;
    Opt<quint8> areaNumber;
    Opt<QString> areaName;
    Opt<QString> ruleName;
    EventSeverity severity = static_cast<EventSeverity>(0);
    int numberOnAcu = 0;
    QString description;
    QDateTime acuTimestamp;
    QDateTime serverTimestamp;
    bool isAlert = false;
    bool isSuspicious = false;
    bool isSystemEvent = false;
    QList<int> monitorProfiles;
    Opt<int> acuId;
    Opt<QString> acuName;
    Opt<int> doorId;
    Opt<QString> doorName;
    Opt<QString> doorModeName;
    Opt<int> readerId;
    Opt<QString> readerName;
    Opt<QString> readerRoleName;
    Opt<int> zoneId;
    Opt<QString> zoneName;
    Opt<bool> zoneIsProtected;
    Opt<int> terminalId;
    Opt<QString> terminalName;
    Opt<int> adminId;
    Opt<QString> adminFullName;
    Opt<int> adminGroupId;
    Opt<QString> adminGroupName;
    Opt<int> userId;
    Opt<QString> userDisplayName;
    Opt<bool> userIsGuest;
    Opt<bool> userIsWatched;
    Opt<int> accessGroupId;
    Opt<QString> accessGroupName;
    Opt<int> departmentId;
    Opt<QString> departmentName;
    Opt<int> guestTypeId;
    Opt<QString> guestTypeName;
    Opt<int> cardId;
    Opt<QString> cardNumber;
    Opt<QString> cardTypeName;
    Opt<db::CardTypeFunction> cardFunction;
    Opt<db::EventRecordingsState> recordingsState;
    Opt<db::RecordingsStates> terminalRecordingsState;
    Opt<QString> terminalGeoCoordinates;
    Opt<QString> recognizedLicensePlate;
    Opt<QString> licensePlate;
    Opt<QString> recognizedContainer1;
    Opt<QString> container1;
    Opt<QString> recognizedContainer2;
    Opt<QString> container2;

    std::unique_ptr<EventProjection> clone() const override { return std::make_unique<EventProjection>(*this); }

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id),
            ORVANE_FIELD(Archive, code),
            ORVANE_FIELD(Archive, rawCode),
            ORVANE_FIELD(Archive, customData),
            orvane::serialization::byteField<Archive>("activityCode", activityCode),
            orvane::serialization::byteField<Archive>("areaNumber", areaNumber),
            ORVANE_FIELD(Archive, areaName),
            ORVANE_FIELD(Archive, ruleName),
            ORVANE_FIELD(Archive, severity),
            ORVANE_FIELD(Archive, numberOnAcu),
            ORVANE_FIELD(Archive, description),
            ORVANE_FIELD(Archive, acuTimestamp),
            ORVANE_FIELD(Archive, serverTimestamp),
            ORVANE_FIELD(Archive, isAlert),
            ORVANE_FIELD(Archive, isSuspicious),
            ORVANE_FIELD(Archive, isSystemEvent),
            ORVANE_FIELD(Archive, monitorProfiles),
            ORVANE_FIELD(Archive, acuId),
            ORVANE_FIELD(Archive, acuName),
            ORVANE_FIELD(Archive, doorId),
            ORVANE_FIELD(Archive, doorName),
            ORVANE_FIELD(Archive, doorModeName),
            ORVANE_FIELD(Archive, readerId),
            ORVANE_FIELD(Archive, readerName),
            ORVANE_FIELD(Archive, readerRoleName),
            ORVANE_FIELD(Archive, zoneId),
            ORVANE_FIELD(Archive, zoneName),
            ORVANE_FIELD(Archive, zoneIsProtected),
            ORVANE_FIELD(Archive, terminalId),
            ORVANE_FIELD(Archive, terminalName),
            ORVANE_FIELD(Archive, adminId),
            ORVANE_FIELD(Archive, adminFullName),
            ORVANE_FIELD(Archive, adminGroupId),
            ORVANE_FIELD(Archive, adminGroupName),
            ORVANE_FIELD(Archive, userId),
            ORVANE_FIELD(Archive, userDisplayName),
            ORVANE_FIELD(Archive, userIsGuest),
            ORVANE_FIELD(Archive, userIsWatched),
            ORVANE_FIELD(Archive, accessGroupId),
            ORVANE_FIELD(Archive, accessGroupName),
            ORVANE_FIELD(Archive, departmentId),
            ORVANE_FIELD(Archive, departmentName),
            ORVANE_FIELD(Archive, guestTypeId),
            ORVANE_FIELD(Archive, guestTypeName),
            ORVANE_FIELD(Archive, cardId),
            ORVANE_FIELD(Archive, cardNumber),
            ORVANE_FIELD(Archive, cardTypeName),
            ORVANE_FIELD(Archive, cardFunction),
            ORVANE_FIELD(Archive, recordingsState),
            ORVANE_FIELD(Archive, terminalRecordingsState),
            ORVANE_FIELD(Archive, terminalGeoCoordinates),
            ORVANE_FIELD(Archive, recognizedLicensePlate),
            ORVANE_FIELD(Archive, licensePlate),
            ORVANE_FIELD(Archive, recognizedContainer1),
            ORVANE_FIELD(Archive, container1),
            ORVANE_FIELD(Archive, recognizedContainer2),
            ORVANE_FIELD(Archive, container2),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::EventProjection)
