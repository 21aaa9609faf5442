#include "serialization/records/FilterEntityChangeMaps.h"

#include "libs/common/DeviceEnums.h"
#include "serialization/values/ValueIO.h"

#include <QDebug>

#include <algorithm>

namespace orvane::serialization {

std::string relationChangeKindName(int kind)
{
    return sqnd::serialization::enumToName(static_cast<common::RelationChange>(kind));
}

int relationChangeKindFromName(const std::string& name)
{
    common::RelationChange kind = static_cast<common::RelationChange>(0);
    sqnd::serialization::enumFromName(name, kind);
    return static_cast<int>(kind);
}

void saveDeletedEntities(cereal::JSONOutputArchive& ar, const QMap<db::EntityType, QSet<int>>& deleted)
{
    ar.startNode();
    for (db::EntityType type : distinctKeys(deleted)) {
        QList<int> ids = deleted.value(type).values(); // the entry added last
        std::sort(ids.begin(), ids.end());
        const QByteArray name = db::toString(type).toUtf8();
        ar.setNextName(name.constData());
        writeValue(ar, ids);
    }
    ar.finishNode();
}

QMap<db::EntityType, QSet<int>> loadDeletedEntities(cereal::JSONInputArchive& ar)
{
    QMap<db::EntityType, QSet<int>> deleted;
    ar.startNode();
    while (const char* member = ar.getNodeName()) {
        const QString name = QString::fromUtf8(member);
        QList<int> ids;
        readValue(ar, ids);
        const db::EntityType type = db::stringToEntityType(name);
        if (type == db::EntityType::Invalid) {
            qWarning().noquote() << "Skipped deleted entities of an unknown entity type:" << name;
            continue;
        }
        deleted[type].unite(QSet<int>(ids.begin(), ids.end()));
    }
    ar.finishNode();
    return deleted;
}

void saveRelationChanges(cereal::JSONOutputArchive& ar, const QMap<int, QList<common::RelationWithKeys>>& changes)
{
    ar.startNode();
    for (int kind : distinctKeys(changes)) {
        const std::string name = relationChangeKindName(kind);
        ar.setNextName(name.c_str());
        ar.startNode();
        ar.makeArray();
        for (const common::RelationWithKeys& relation : changes.value(kind)) {
            ar.startNode();
            relation.save(ar);
            ar.finishNode();
        }
        ar.finishNode();
    }
    ar.finishNode();
}

QMap<int, QList<common::RelationWithKeys>> loadRelationChanges(cereal::JSONInputArchive& ar)
{
    QMultiMap<int, QList<common::RelationWithKeys>> changes;
    ar.startNode();
    while (const char* member = ar.getNodeName()) {
        const int kind = relationChangeKindFromName(member);
        QList<common::RelationWithKeys> relations;
        ar.startNode();
        cereal::size_type size = 0;
        ar.loadSize(size);
        for (cereal::size_type i = 0; i < size; ++i) {
            common::RelationWithKeys relation;
            ar.startNode();
            relation.load(ar);
            ar.finishNode();
            relations.append(relation);
        }
        ar.finishNode();
        changes.insert(kind, relations);
    }
    ar.finishNode();
    return std::move(changes);
}

} // namespace orvane::serialization
