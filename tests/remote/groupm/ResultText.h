#pragma once

#include "libs/services/MonitorServiceTypes.h"
#include "tests/remote/groupm/GroupMFixture.h"

#include <QByteArray>
#include <QByteArrayList>

// The text by which the tests compare the results of the monitor and mobile methods.
namespace groupm_test {

namespace common = orvane::common;
namespace db = orvane::db;

// How a result is shown: its shared written form, or for the forms read by this group's own readers
// the members that tell them apart.
template<class T>
QByteArray describe(const T& value)
{
    return written(value);
}
template<class T>
QByteArray describeEntities(const QMap<int, T>& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << QByteArray::number(it.key()) + ":" + QByteArray::number(it.value().getId());
    return parts.join(',');
}
inline QByteArray describe(const common::AcuStatusMap& v) { return describeEntities(v); }
inline QByteArray describe(const common::DoorStatusMap& v) { return describeEntities(v); }
inline QByteArray describe(const common::ReaderStatusMap& v) { return describeEntities(v); }
inline QByteArray describe(const common::DoorCameraMap& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << QByteArray::number(static_cast<int>(it.key())) + ":" + it.value().first.toUtf8() + "/"
                     + it.value().second.toUtf8();
    return parts.join(',');
}
inline QByteArray describe(const common::EntityTypeCounts& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << db::toString(it.key()).toUtf8() + ":" + QByteArray::number(it.value());
    return parts.join(',');
}
inline QByteArray describe(const common::UploadHistory& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << it.key().toString(Qt::ISODate).toUtf8() + ":" + it.value().first.toUtf8() + "/"
                     + QByteArray::number(static_cast<int>(it.value().second));
    return parts.join(',');
}
inline QByteArray describe(const common::PresenceMap& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        parts << QByteArray::number(it.key()->getId()) + ":" + it.value().first.toString(Qt::ISODateWithMs).toUtf8()
                     + "/" + it.value().second.toUtf8();
    return parts.join(',');
}
inline QByteArray describe(const QList<common::EventProjection>& rows)
{
    QByteArrayList parts;
    for (const auto& row : rows)
        parts << QByteArray::number(row.id) + "/" + QByteArray::number(row.code) + "/"
                     + QByteArray::number(static_cast<int>(row.severity)) + "/" + row.doorName.value_or(QString()).toUtf8()
                     + "/" + QByteArray::number(row.activityCode.value_or(0));
    return parts.join(',');
}
inline QByteArray describe(const QList<common::PersonLocation>& rows)
{
    QByteArrayList parts;
    for (const auto& row : rows)
        parts << QByteArray::number(row.userId) + "/" + QByteArray::number(row.zoneId.value_or(-1)) + "/"
                     + row.lastUpdated.toString(Qt::ISODateWithMs).toUtf8();
    return parts.join(',');
}
inline QByteArray describe(const QList<common::DoorStatusData>& rows)
{
    QByteArrayList parts;
    for (const auto& row : rows)
        parts << QByteArray::number(row.door ? row.door->getId() : 0) + "/" + QByteArray::number(row.doorStatus.getId())
                     + "/" + QByteArray::number(row.doorProfileRelations.size()) + "/"
                     + QByteArray::number(row.lastSetDoorProfile);
    return parts.join(',');
}
template<class Page>
QByteArray describePage(const Page& page)
{
    return (page.dataSet ? page.dataSet->getToken().toString().toUtf8() : QByteArray("no set")) + "/"
           + QByteArray::number(page.totalCount) + "/" + QByteArray::number(page.projection.size());
}
inline QByteArray describe(const common::EventListPage& page)
{
    return describePage(page) + "/" + written(page.deletedVideos);
}
inline QByteArray describe(const common::PersonLocationPage& page)
{
    return describePage(page) + "/" + QByteArray::number(page.projection.value(0).user_id_.value_or(-1));
}
inline QByteArray describe(const common::ProjectionDataResponse<QVariantMap>& page)
{
    return describePage(page) + "/" + written(page.projection);
}
inline QByteArray describe(const common::TruckActivityPage& page)
{
    return describePage(page.projectionDataResponse) + "/" + written(page.auxItems);
}
inline QByteArray describe(const std::experimental::optional<common::TrackingData>& tracking)
{
    if (!tracking)
        return "none";
    return QByteArray::number(tracking->lastLocationId) + "/" + tracking->readerName.value_or(QString()).toUtf8() + "/"
           + (tracking->camera ? tracking->camera->name.toUtf8() : QByteArray("no camera"));
}
inline QByteArray describe(const common::AlertsManagerData& data)
{
    return (data.alertData ? data.alertData->getToken().toString().toUtf8() : QByteArray("no set")) + "/"
           + describe(data.eventProjection) + "/" + describeEntities(data.doorStatuses);
}
inline QByteArray describe(const common::AdminInitialContent& content)
{
    return content.version.toString(Qt::ISODateWithMs).toUtf8() + "/" + (content.fullState ? "state" : "no state");
}
inline QByteArray describe(const common::EvacuationData& data)
{
    return QByteArray::number(data.areaId.value_or(-1)) + "/" + (data.evacuation ? QByteArray::number(data.evacuation->getId()) : "none")
           + "/" + QByteArray::number(data.evacuatingUsers.size()) + "/"
           + data.evacuatingUsers.value(0).phoneNumber.value_or(QString()).toUtf8();
}
inline QByteArray describe(const QList<common::EvacuationData>& list)
{
    QByteArrayList parts;
    for (const auto& data : list)
        parts << describe(data);
    return parts.join(',');
}

} // namespace groupm_test
