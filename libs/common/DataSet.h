#pragma once

#include "libs/common/RelationWithKeys.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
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
    using EntitySet = QSet<std::shared_ptr<db::Entity>>;
    using RelationSet = QSet<RelationWithKeys>;

    // Change groups of a save travel under a base tag immediately followed by the class's
    // typeName, e.g. deletedTag + "MonitorProfile".
    inline static const QString deletedTag = QStringLiteral("deleted");
    inline static const QString createdTag = QStringLiteral("created");
    inline static const QString updatedTag = QStringLiteral("updated");

    // The base tag a tag starts with; empty for a tag that names no kind of change.
    static QString kindOf(const QString& tag);

    DataSet();
    virtual ~DataSet();

    QUuid getToken() const { return m_token; }
    void setToken(const QUuid& token) { m_token = token; }

    // Adds every set of the map to the set of its type (entries of one type are united).
    void addEntities(const EntityMap& entities);
    void addRelations(const RelationMap& relations);

    // Adds a group under the tag; a tag that receives several groups holds their union. The
    // members also join the sets of their types, which are what travels.
    // The wire names a grouped relation by its type and keys, so a class's groups hold one record
    // per keys: a second record under the same tag is dropped (the first stays, as in any set),
    // and records of two kinds with the same keys become one updated record, whose relation is
    // the newer form (the updated one's when both are new) and whose old form is the updated
    // record's own, else the deleted record. A relation deleted and created again so travels once.
    DataSet& addEntities(const EntitySet& entities, const QString& tag);
    DataSet& addRelations(const RelationSet& relations, const QString& tag);

    const EntityMap& getEntities() const { return m_entities; }
    const RelationMap& getRelations() const { return m_relations; }
    // Tagged groups; absent tags read as empty groups.
    EntitySet getEntityGroup(const QString& tag) const { return m_taggedEntities.value(tag); }
    RelationSet getRelationGroup(const QString& tag) const { return m_taggedRelations.value(tag); }
    bool hasEntityGroup(const QString& tag) const { return m_taggedEntities.contains(tag); }
    bool hasRelationGroup(const QString& tag) const { return m_taggedRelations.contains(tag); }
    // Every tag in the order in which it first received a group (entity and relation groups).
    const QStringList& getTags() const { return m_tags; }

private:
    void noteTag(const QString& tag);

    QUuid m_token;
    EntityMap m_entities;
    RelationMap m_relations;
    QMap<QString, EntitySet> m_taggedEntities;
    QMap<QString, RelationSet> m_taggedRelations;
    QStringList m_tags;
};

} // namespace orvane::common
