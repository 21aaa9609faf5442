#include "serialization/values/DataSetGroups.h"

#include "libs/serialization/Json.h"

#include <QHash>

namespace orvane::serialization {

namespace {

[[noreturn]] void failMissingMember(const DataSetGroups::Entry& entry, const QString& member)
{
    throw cereal::Exception(QStringLiteral("The group \"%1\" names %2 %3, which the data set does not carry")
                                .arg(entry.kind, entry.typeName, member)
                                .toStdString());
}

} // namespace

void DataSetGroups::apply(common::DataSet& dataSet) const
{
    QList<QPair<QString, common::DataSet::EntitySet>> entityGroups;
    for (const DataSetGroups::Entry& entry : entities) {
        QHash<int, std::shared_ptr<db::Entity>> byId;
        for (const auto& entity : dataSet.getEntities().value(db::stringToEntityType(entry.typeName)))
            byId.insert(entity->getId(), entity);
        common::DataSet::EntitySet members;
        for (const auto& member : entry.members) {
            const auto entity = byId.value(member.first);
            if (!entity)
                failMissingMember(entry, QString::number(member.first));
            members.insert(entity);
        }
        entityGroups.append(qMakePair(entry.kind + entry.typeName, members));
    }
    QList<QPair<QString, common::DataSet::RelationSet>> relationGroups;
    for (const DataSetGroups::Entry& entry : relations) {
        QHash<QPair<int, int>, common::RelationWithKeys> byKeys;
        for (const auto& record : dataSet.getRelations().value(db::stringToRelationType(entry.typeName)))
            byKeys.insert(qMakePair(record.firstId, record.secondId), record);
        common::DataSet::RelationSet members;
        for (const auto& keys : entry.members) {
            const auto found = byKeys.constFind(keys);
            if (found == byKeys.constEnd())
                failMissingMember(entry, QStringLiteral("[%1, %2]").arg(keys.first).arg(keys.second));
            members.insert(*found);
        }
        relationGroups.append(qMakePair(entry.kind + entry.typeName, members));
    }
    for (const auto& group : entityGroups)
        dataSet.addEntities(group.second, group.first);
    for (const auto& group : relationGroups)
        dataSet.addRelations(group.second, group.first);
}

} // namespace orvane::serialization
