#pragma once

#include "libs/entity/ConstantPredicate.h"
#include "libs/entity/EntityQueryMethod.h"
#include "libs/entity/Predicate.h"
#include "libs/entity/RelationQueryMethod.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/Relation.h"
#include "libs/entity/RelationType.h"

#include <QList>
#include <QPair>

#include <memory>

namespace orvane::common {

// The store an entity belongs to: queries by entity type id, the entity's own life
// (persist, update, remove) and the relations between entities (the links).
//
// Entities passed by reference are found among the held ones by object, else by type and id;
// a change on an unknown one raises std::runtime_error, a query on it answers nothing.
// Entities passed by shared pointer are taken in when the service does not hold them yet.
class IEntityService
{
public:
    // The side on which the given entity stands in a relation; the linked entity is on the other.
    enum class Side
    {
        First = 0,
        Second = 1
    };

    // One link: the entity on the other side and the relation object.
    using Link = QPair<std::shared_ptr<db::Entity>, std::shared_ptr<db::Relation>>;
    using LinkList = QList<Link>;
    using EntityList = QList<std::shared_ptr<db::Entity>>;

    virtual ~IEntityService() = default;

    // --- entities ---

    // A new entity of the type, entered into the service and reported as created.
    virtual std::shared_ptr<db::Entity> create(db::EntityType type) = 0;

    virtual EntityList getAll(db::EntityType type, EntityQueryMethod method = EntityQueryMethod::CurrentOnly) const = 0;
    virtual EntityList getMany(db::EntityType type, const Predicate& predicate,
                               EntityQueryMethod method = EntityQueryMethod::CurrentOnly) const = 0;
    // The first entity that matches, or null.
    virtual std::shared_ptr<db::Entity> getOne(db::EntityType type, const Predicate& predicate,
                                               EntityQueryMethod method = EntityQueryMethod::CurrentOnly) const = 0;
    // Null when absent.
    virtual std::shared_ptr<db::Entity> getById(db::EntityType type, int id,
                                                EntityQueryMethod method = EntityQueryMethod::CurrentOnly) const = 0;
    virtual int getCount(db::EntityType type, const Predicate& predicate,
                         EntityQueryMethod method = EntityQueryMethod::CurrentOnly) const = 0;
    virtual QList<int> getIds(db::EntityType type, const Predicate& predicate,
                              EntityQueryMethod method = EntityQueryMethod::CurrentOnly) const = 0;

    // Enters an entity made outside the service; a new one is reported as created.
    virtual void persist(const std::shared_ptr<db::Entity>& entity) = 0;
    // Reports a held entity as changed.
    virtual void update(db::Entity& entity) = 0;
    // Marks a held entity deleted (a new one is simply dropped); its relations go with it.
    virtual void remove(db::Entity& entity) = 0;
    virtual bool isRemoved(const db::Entity& entity) const = 0;

    // --- links (relations of one relation type seen from one entity) ---

    // The entity's links of the type on its side whose linked entity and relation satisfy the
    // predicate (fields are looked up on the linked entity, then on the relation).
    virtual LinkList getLinks(db::RelationType type, const db::Entity& entity, Side side,
                              const Predicate& predicate = ConstantPredicate::All,
                              RelationQueryMethod relationMethod = RelationQueryMethod::CurrentOnly,
                              EntityQueryMethod entityMethod = EntityQueryMethod::CurrentOnly) const = 0;
    virtual int getLinkCount(db::RelationType type, const db::Entity& entity, Side side,
                             const Predicate& predicate = ConstantPredicate::All,
                             RelationQueryMethod relationMethod = RelationQueryMethod::CurrentOnly,
                             EntityQueryMethod entityMethod = EntityQueryMethod::CurrentOnly) const = 0;

    // Links `other` to the entity with the relation (a null relation: a new one of the type).
    // The entity stands on `side`, `other` on the opposite side. Returns the relation.
    virtual std::shared_ptr<db::Relation> addLink(db::RelationType type, const db::Entity& entity, Side side,
                                                  const std::shared_ptr<db::Entity>& other,
                                                  const std::shared_ptr<db::Relation>& relation = nullptr) = 0;
    // Replaces all of the entity's links of the type on its side by one link to `other`
    // (to-one links). Returns the relation.
    virtual std::shared_ptr<db::Relation> setOrReplaceLink(db::RelationType type, const db::Entity& entity, Side side,
                                                           const std::shared_ptr<db::Entity>& other,
                                                           const std::shared_ptr<db::Relation>& relation = nullptr) = 0;
    // Puts a new relation object in place of a held one, between the same two entities.
    virtual void replaceRelation(const std::shared_ptr<db::Relation>& current,
                                 const std::shared_ptr<db::Relation>& replacement) = 0;
    // Removes every relation of the type between the entity (on `side`) and `other`; the count removed.
    virtual int removeLink(db::RelationType type, const db::Entity& entity, Side side, const db::Entity& other) = 0;
    // Removes one held relation; false when the service does not hold it.
    virtual bool removeRelation(const std::shared_ptr<db::Relation>& relation) = 0;
    // Removes all of the entity's relations of the type on its side; the count removed.
    virtual int clearLinks(db::RelationType type, const db::Entity& entity, Side side) = 0;
};

} // namespace orvane::common
