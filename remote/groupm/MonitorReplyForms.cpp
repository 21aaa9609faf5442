#include "remote/groupm/MonitorReplyForms.h"

#include "serialization/values/ValueIO.h"

namespace orvane::remote::groupm {

void DoorCameraReply::serialize(cereal::JSONInputArchive& ar)
{
    common::DoorCameraMap map;
    while (const char* member = ar.getNodeName()) {
        const int number = serialization::mapKeyFromName(std::string(member), static_cast<int*>(nullptr));
        QPair<QString, QString> cameras;
        serialization::readValue(ar, cameras);
        map.insert(static_cast<db::DoorCameraRelationDirection>(number), cameras);
    }
    value = map;
}

void EntityTypeCountsReply::serialize(cereal::JSONInputArchive& ar)
{
    common::EntityTypeCounts map;
    while (const char* member = ar.getNodeName()) {
        const std::string name = member;
        const db::EntityType type = db::stringToEntityType(QString::fromStdString(name));
        if (type == db::EntityType::Invalid)
            serialization::throwInvalidMapKey(name);
        int count = 0;
        serialization::readValue(ar, count);
        map.insert(type, count);
    }
    value = map;
}

void UploadHistoryReply::serialize(cereal::JSONInputArchive& ar)
{
    common::UploadHistory map;
    while (const char* member = ar.getNodeName()) {
        const std::string name = member;
        // Entries whose time does not parse would all collapse into one under the invalid time.
        const QDateTime time = QDateTime::fromString(QString::fromStdString(name), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!time.isValid())
            serialization::throwInvalidMapKey(name);
        QPair<QString, db::UploadLogStatus> upload;
        serialization::readValue(ar, upload);
        map.insert(time, upload);
    }
    value = map;
}

void PresenceReply::serialize(cereal::JSONInputArchive& ar)
{
    common::PresenceMap map;
    cereal::size_type size = 0;
    ar.loadSize(size);
    for (cereal::size_type i = 0; i < size; ++i) {
        std::shared_ptr<db::User> user;
        QPair<QDateTime, QString> seen;
        ar.startNode();
        ar.setNextName("key");
        serialization::readValue(ar, user);
        ar.setNextName("value");
        serialization::readValue(ar, seen);
        ar.finishNode();
        if (user) // a null user is no entry (F2)
            map.insert(user, seen);
    }
    value = map;
}

} // namespace orvane::remote::groupm

// The one compiled reply decoder of every monitor and mobile result form.
#define ORVANE_GM_DEFINE_REPLY_DECODER(...) \
    template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GM_REPLY_WIRES(ORVANE_GM_DEFINE_REPLY_DECODER)
#undef ORVANE_GM_DEFINE_REPLY_DECODER
