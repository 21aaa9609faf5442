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

} // namespace orvane::common
