#include "remote/groupu/GroupUReplyForms.h"

#include "serialization/values/ValueIO.h"

namespace orvane::remote::groupu {

void PendingChangeDataReply::serialize(cereal::JSONInputArchive& ar)
{
    common::PendingChangeDataMap map;
    cereal::size_type size = 0;
    ar.loadSize(size);
    for (cereal::size_type i = 0; i < size; ++i) {
        std::shared_ptr<db::ACU> acu;
        QMap<db::EntityType, QMap<QString, QList<common::PendingChange>>> byType;
        ar.startNode();
        ar.setNextName("key");
        serialization::readValue(ar, acu);
        ar.setNextName("value");
        ar.startNode();
        while (const char* member = ar.getNodeName()) {
            const std::string name = member;
            const db::EntityType type = db::stringToEntityType(QString::fromStdString(name));
            if (type == db::EntityType::Invalid)
                serialization::throwInvalidMapKey(name);
            QMap<QString, QList<common::PendingChange>> changes;
            serialization::readValue(ar, changes);
            byType.insert(type, changes);
        }
        ar.finishNode();
        ar.finishNode();
        if (acu) // a null controller is no entry (F2)
            map.insert(acu, byType);
    }
    value = map;
}

void PendingChangeCacheReply::serialize(cereal::JSONInputArchive& ar)
{
    common::PendingChangeCache map;
    while (const char* outer = ar.getNodeName()) {
        const QString key = QString::fromUtf8(outer);
        QMap<db::PendingChangeDataRelatedEntityType, QMap<int, common::PendingChangeSet>> byRelated;
        ar.startNode();
        while (const char* member = ar.getNodeName()) {
            const int number = serialization::mapKeyFromName(std::string(member), static_cast<int*>(nullptr));
            QMap<int, common::PendingChangeSet> byId;
            serialization::readValue(ar, byId);
            byRelated.insert(static_cast<db::PendingChangeDataRelatedEntityType>(number), byId);
        }
        ar.finishNode();
        map.insert(key, byRelated);
    }
    value = map;
}

void UploadButtonInfoReply::serialize(cereal::JSONInputArchive& ar)
{
    ar.setNextName("changesWaiting");
    serialization::readValue(ar, value.changesWaiting_);
    ar.setNextName("schedule");
    serialization::readValue(ar, value.schedule_);
    ar.setNextName("inProgress");
    serialization::readValue(ar, value.inProgress_);
}

void FileResultReply::serialize(cereal::JSONInputArchive& ar)
{
    value.serialize(ar);
    value.name_ = fileBaseName(value.name_);
}

QString fileBaseName(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString base = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}

} // namespace orvane::remote::groupu

// The one compiled reply decoder of every users, upload and upload-file result form.
#define ORVANE_GU_DEFINE_REPLY_DECODER(...) \
    template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GU_REPLY_WIRES(ORVANE_GU_DEFINE_REPLY_DECODER)
#undef ORVANE_GU_DEFINE_REPLY_DECODER
