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

DataSet& DataSet::addEntities(const EntitySet& entities, const QString& tag)
{
    if (!m_tags.contains(tag))
        m_tags.append(tag);
    m_taggedEntities[tag].unite(entities);
    // The wire knows no groups: every member also travels under its type.
    for (const auto& entity : entities) {
        if (entity)
            m_entities[entity->getType()].insert(entity);
    }
    return *this;
}

DataSet& DataSet::addRelations(const RelationSet& relations, const QString& tag)
{
    if (!m_tags.contains(tag))
        m_tags.append(tag);
    m_taggedRelations[tag].unite(relations);
    for (const RelationWithKeys& relation : relations) {
        if (relation.relation)
            m_relations[relation.relation->getType()].insert(relation);
    }
    return *this;
}

} // namespace orvane::common
