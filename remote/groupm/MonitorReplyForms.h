#pragma once

#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"
#include "libs/services/MonitorServiceTypes.h"
#include "serialization/records/RecordFieldKinds.h"

#include <utility>

// The reply forms of the monitor and mobile results whose "data" no generic value kind reads: maps
// keyed by an integer held as text, by a date-time, by an enumeration or by a user. Each form is a
// record around the result; a result without one of its own is read as itself.
namespace orvane::remote::groupm {

// Status entities by integer id: {"<id>": entity object, …}.
template<class T>
struct IntKeyedEntitiesReply
{
    QMap<int, T> value;

    void serialize(cereal::JSONInputArchive& ar) { value = serialization::loadIntKeyedEntities<T>(ar); }
};

// Cameras of a door: {"<direction>": {"first": text, "second": text}, …}. The direction travels as
// its number (the entity library gives its values no names).
struct DoorCameraReply
{
    common::DoorCameraMap value;

    void serialize(cereal::JSONInputArchive& ar);
};

// Device counts: {"<entity type name>": n, …}.
struct EntityTypeCountsReply
{
    common::EntityTypeCounts value;

    void serialize(cereal::JSONInputArchive& ar);
};

// Uploads by time: {"yyyy-MM-dd HH:mm:ss": {"first": operator, "second": status}, …}.
struct UploadHistoryReply
{
    common::UploadHistory value;

    void serialize(cereal::JSONInputArchive& ar);
};

// People inside or outside: [{"key": user pointer, "value": {"first": date-time, "second": text}}, …].
struct PresenceReply
{
    common::PresenceMap value;

    void serialize(cereal::JSONInputArchive& ar);
};

// How the "data" of a result R travels: Wire is read and take() hands over the result.
template<class R>
struct ReplyForm
{
    using Wire = R;
    static R take(R& wire) { return std::move(wire); }
};

template<class Wire_, class R>
struct WrappedReplyForm
{
    using Wire = Wire_;
    static R take(Wire& wire) { return std::move(wire.value); }
};

template<>
struct ReplyForm<common::AcuStatusMap> : WrappedReplyForm<IntKeyedEntitiesReply<db::ACUStatus>, common::AcuStatusMap>
{
};
template<>
struct ReplyForm<common::DoorStatusMap> : WrappedReplyForm<IntKeyedEntitiesReply<db::DoorStatus>, common::DoorStatusMap>
{
};
template<>
struct ReplyForm<common::ReaderStatusMap>
    : WrappedReplyForm<IntKeyedEntitiesReply<db::ReaderStatus>, common::ReaderStatusMap>
{
};
template<>
struct ReplyForm<common::DoorCameraMap> : WrappedReplyForm<DoorCameraReply, common::DoorCameraMap>
{
};
template<>
struct ReplyForm<common::EntityTypeCounts> : WrappedReplyForm<EntityTypeCountsReply, common::EntityTypeCounts>
{
};
template<>
struct ReplyForm<common::UploadHistory> : WrappedReplyForm<UploadHistoryReply, common::UploadHistory>
{
};
template<>
struct ReplyForm<common::PresenceMap> : WrappedReplyForm<PresenceReply, common::PresenceMap>
{
};

} // namespace orvane::remote::groupm

// The wire forms of every monitor and mobile result; each decoder (fromJson over Envelope<Wire>)
// is compiled once, in MonitorReplyForms.cpp.
#define ORVANE_GM_REPLY_WIRES(X)                                                        \
    X(orvane::remote::groupm::IntKeyedEntitiesReply<orvane::db::ACUStatus>)              \
    X(orvane::remote::groupm::IntKeyedEntitiesReply<orvane::db::DoorStatus>)             \
    X(orvane::remote::groupm::IntKeyedEntitiesReply<orvane::db::ReaderStatus>)           \
    X(orvane::remote::groupm::DoorCameraReply)                                           \
    X(orvane::remote::groupm::EntityTypeCountsReply)                                     \
    X(orvane::remote::groupm::UploadHistoryReply)                                        \
    X(orvane::remote::groupm::PresenceReply)                                             \
    X(orvane::common::AlertsManagerData)                                                 \
    X(QList<orvane::common::EventProjection>)                                            \
    X(QList<orvane::common::PersonLocation>)                                             \
    X(QList<orvane::common::DoorStatusData>)                                             \
    X(orvane::common::IntPair)                                                           \
    X(orvane::common::Snapshot)                                                          \
    X(orvane::common::EventListPage)                                                     \
    X(orvane::common::PersonLocationPage)                                                \
    X(orvane::common::TruckActivityPage)                                                 \
    X(orvane::common::ProjectionDataResponse<QVariantMap>)                               \
    X(QVariantMap)                                                                       \
    X(orvane::common::TutorialSteps)                                                     \
    X(orvane::common::CheckUserResponse)                                                 \
    X(std::experimental::optional<orvane::common::TrackingData>)                         \
    X(int)                                                                               \
    X(QString)                                                                           \
    X(orvane::common::AdminInitialContent)                                               \
    X(QList<orvane::common::Culture>)                                                    \
    X(orvane::common::Dictionary)                                                        \
    X(orvane::common::EvacuationData)                                                    \
    X(QList<orvane::common::EvacuationData>)                                             \
    X(QList<orvane::common::FAQCategory>)

#define ORVANE_GM_DECLARE_REPLY_DECODER(...) \
    extern template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GM_REPLY_WIRES(ORVANE_GM_DECLARE_REPLY_DECODER)
#undef ORVANE_GM_DECLARE_REPLY_DECODER
