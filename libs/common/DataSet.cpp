#include "libs/common/DataSet.h"

namespace orvane::common {

DataSet::DataSet()
    : m_token(QUuid::createUuid())
{
}

DataSet::~DataSet() = default;

void DataSet::addEntities(const EntityMap& entities)
{
    for (auto it = entities.constBegin(); it != entities.constEnd(); ++it)
        m_entities[it.key()].unite(it.value());
}

void DataSet::addRelations(const RelationMap& relations)
{
    for (auto it = relations.constBegin(); it != relations.constEnd(); ++it)
        m_relations[it.key()].unite(it.value());
}

QString DataSet::kindOf(const QString& tag)
{
    for (const QString* kind : {&deletedTag, &createdTag, &updatedTag}) {
        if (tag.startsWith(*kind))
            return *kind;
    }
    return QString();
}

void DataSet::noteTag(const QString& tag)
{
    if (!m_tags.contains(tag))
        m_tags.append(tag);
}

DataSet& DataSet::addEntities(const EntitySet& entities, const QString& tag)
{
    noteTag(tag);
    m_taggedEntities[tag].unite(entities);
    for (const auto& entity : entities) {
        if (entity)
            m_entities[entity->getType()].insert(entity);
    }
    return *this;
}

DataSet& DataSet::addRelations(const RelationSet& relations, const QString& tag)
{
    noteTag(tag);
    const QString kind = kindOf(tag);
    const QString className = tag.mid(kind.size());
    m_taggedRelations[tag]; // an empty group is still a group
    for (RelationWithKeys record : relations) {
        if (m_taggedRelations[tag].contains(record))
            continue;
        QString target = tag;
        if (record.relation && !kind.isEmpty()) {
            for (const QString* other : {&deletedTag, &createdTag, &updatedTag}) {
                if (*other == kind)
                    continue;
                auto group = m_taggedRelations.find(*other + className);
                if (group == m_taggedRelations.end())
                    continue;
                const auto held = group->constFind(record);
                if (held == group->constEnd())
                    continue;
                RelationWithKeys earlier = *held;
                group->erase(held);
                // The newer form stays; a deletion at the same keys becomes its old form.
                const bool keepEarlier = *other == updatedTag || kind == deletedTag;
                const QString& droppedKind = keepEarlier ? kind : *other;
                RelationWithKeys& kept = keepEarlier ? earlier : record;
                const RelationWithKeys& dropped = keepEarlier ? record : earlier;
                if (!kept.oldRelation && droppedKind == deletedTag)
                    kept.setOldRelation(dropped);
                record = RelationWithKeys(kept);
                target = updatedTag + className;
                noteTag(target);
                break;
            }
        }
        m_taggedRelations[target].insert(record);
        if (record.relation) {
            // A change's form is what travels under these keys.
            RelationSet& ofType = m_relations[record.relation->getType()];
            if (!kind.isEmpty())
                ofType.remove(record);
            if (!ofType.contains(record))
                ofType.insert(record);
        }
    }
    return *this;
}

} // namespace orvane::common
