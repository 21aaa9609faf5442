#pragma once

#include "libs/common/RelationWithKeys.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"

#include <QMap>
#include <QSet>
#include <QUuid>

#include <memory>

namespace orvane::db {
// Entity sets hold objects by identity.
inline uint qHash(const std::shared_ptr<Entity>& entity, uint seed = 0)
{
    return ::qHash(static_cast<const void*>(entity.get()), seed);
}
} // namespace orvane::db

namespace orvane::common {

// A change set: the entities and relations that travel together between client and
// server, grouped by type, under a token.
class DataSet : public std::enable_shared_from_this<DataSet>
{
public:
    using EntityMap = QMap<db::EntityType, QSet<std::shared_ptr<db::Entity>>>;
    using RelationMap = QMap<db::RelationType, QSet<RelationWithKeys>>;

    DataSet();
    virtual ~DataSet();

    QUuid getToken() const { return m_token; }
    void setToken(const QUuid& token) { m_token = token; }

    // Adds every set of the map to the set of its type (entries of one type are united).
    void addEntities(const EntityMap& entities);
    void addRelations(const RelationMap& relations);

    const EntityMap& getEntities() const { return m_entities; }
    const RelationMap& getRelations() const { return m_relations; }

private:
    QUuid m_token;
    EntityMap m_entities;
    RelationMap m_relations;
};

} // namespace orvane::common
