#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/IEntityService.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityFieldStore.h"
#include "libs/entity/Relation.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>

#include <memory>

namespace orvane::db {
// Relation tables hold objects by identity.
inline uint qHash(const std::shared_ptr<Relation>& relation, uint seed = 0)
{
    return ::qHash(static_cast<const void*>(relation.get()), seed);
}
} // namespace orvane::db

namespace orvane::client {

template<class R>
struct RelationEntry;

// The in-memory entity store of a screen: entities by type, the relations between them, and
// what was created, changed and deleted since the data was loaded. An editing screen pairs
// an edited manager with an unedited one (its otherManager) and compares the two when it saves.
class EntityManager : public QObject, public common::IEntityService
{
    Q_OBJECT

public:
    using EntityPtr = std::shared_ptr<db::Entity>;
    using RelationPtr = std::shared_ptr<db::Relation>;

    // Key of the relation tables: two keys are equal when both entity ids are equal and their
    // relations are equal by Relation::operator==. Equal new relations of different first
    // entities (two users moved into one department) stay two keys.
    struct InMemoryBaseRelation
    {
        int firstId = 0;
        int secondId = 0;
        RelationPtr relation;

        bool operator==(const InMemoryBaseRelation& other) const;
        bool operator!=(const InMemoryBaseRelation& other) const { return !(*this == other); }
    };

    // Relations by relation type id, then first entity, then second entity. Every relation is
    // indexed under both orders of its entities; relationKeys tells which is first. Objects are
    // keyed by identity, so the tables hash their addresses (no order to keep).
    using RelationIndex = QHash<int, QHash<EntityPtr, QHash<EntityPtr, QList<RelationPtr>>>>;
    using RelationKeys = QHash<RelationPtr, QPair<EntityPtr, EntityPtr>>;
    using RelationTable = QHash<InMemoryBaseRelation, InMemoryBaseRelation>;
    using RelationKeySet = QSet<InMemoryBaseRelation>;

    explicit EntityManager(QObject* parent = nullptr);
    // An edited manager paired with its unedited manager.
    EntityManager(std::shared_ptr<EntityManager> other, QObject* parent);
    ~EntityManager() override;

    // --- pairing ---
    EntityManager* getOtherManager() const { return otherManager; }
    // The given manager, else otherManager; throws "There is no other EntityManager!" when both are empty.
    EntityManager& resolveOtherManager(const EntityManager* other = nullptr) const;

    // --- loading ---
    // Takes in the data set's entities and relations as the loaded state (nothing reported).
    // An entity whose type and id the manager already holds takes the held one's place.
    void loadData(const std::shared_ptr<common::DataSet>& dataSet);
    // Drops every entity and relation and all change tracking.
    void clear();
    // Replaces this manager's data by copies of the source's objects. Without changes the copy
    // is the source's current state taken as loaded (deleted entities left out); with changes
    // it also carries the source's change tracking.
    void copyData(const std::shared_ptr<EntityManager>& source, bool withChanges);
    void copyData(const EntityManager& source, bool withChanges);
    // Enters the entity under the type as loaded; it takes the place of a held one of the same id.
    void add(db::EntityType type, const EntityPtr& entity);
    // An owner sets itself as the service of every entity it takes in; otherwise only of those
    // that have none.
    void setAsOwnerOfEntities(bool owner);
    bool isOwnerOfEntities() const { return m_owner; }

    // A new, empty change set for the save step to fill.
    std::shared_ptr<common::DataSet> getDataSetForPersist() const;

    // --- change tracking ---
    // With a comparison manager, also the entities of the type that it holds and this one does not.
    QList<EntityPtr> getDeletedEntities(db::EntityType type, const EntityManager* other) const;
    // With a comparison manager, also the held entities whose id it does not hold.
    QList<EntityPtr> getNewEntities(db::EntityType type, const EntityManager* other) const;
    QList<EntityPtr> getDirtyEntities(db::EntityType type) const;
    bool isNew(const db::Entity& entity) const;
    bool isDirty(const db::Entity& entity) const;

    // --- lookups ---
    // The held entity of the type and id, whatever its state; null when absent.
    EntityPtr findEntity(db::EntityType type, int id) const;
    bool holds(const db::Entity& entity) const;
    QList<RelationPtr> findRelation(int relationType, const EntityPtr& first, const EntityPtr& second) const;
    // The (first, second) entities recorded for a held relation; empty pointers when not held.
    QPair<EntityPtr, EntityPtr> getRelationKeys(const RelationPtr& relation) const;

    const RelationIndex& getRelationIndex() const { return relationIndex; }
    const RelationKeys& getRelationKeyMap() const { return relationKeys; }
    const RelationTable& getUpdatedRelations() const { return updatedRelations; }
    const RelationKeySet& getUnreportedRemovals() const { return unreportedRemovals; }

    // --- typed queries ---
    // The entities of T's type as T; the manager files only T's entities under its type id.
    template<class T>
    QList<std::shared_ptr<T>> getAll(common::EntityQueryMethod method) const;
    template<class T>
    QList<std::shared_ptr<T>> getMany(const common::Predicate& predicate, common::EntityQueryMethod method) const;

    // --- change collection of an editing screen (defined in entity/EntityChangeTracking.h) ---
    // Adds the deleted, created and updated entities of T under their tags.
    template<class T>
    void collectEntityChanges(std::shared_ptr<common::DataSet> dataSet) const;
    // Adds the deleted, created and updated relations of R, compared with otherManager.
    template<class R>
    void diffRelationsWithOther(std::shared_ptr<common::DataSet> dataSet) const;
    // R's relations held here and not held the same way by `other` (null: otherManager).
    template<class R>
    QList<RelationEntry<R>> relationsOfType(const EntityManager* other = nullptr) const;
    // R's relations held by `other` (null: otherManager) and not held the same way here.
    template<class R>
    QList<RelationEntry<R>> relationsOfTypeFromManager(const EntityManager* other = nullptr) const;

    // --- change signals ---
    // Between begin and end (nested) no per-object signal is sent.
    void beginMassChange();
    void endMassChange();
    bool isInMassChange() const { return m_massChange > 0; }

    // --- IEntityService ---
    EntityPtr create(db::EntityType type) override;
    EntityList getAll(db::EntityType type, common::EntityQueryMethod method = common::EntityQueryMethod::CurrentOnly) const override;
    EntityList getMany(db::EntityType type, const common::Predicate& predicate,
                       common::EntityQueryMethod method = common::EntityQueryMethod::CurrentOnly) const override;
    EntityPtr getOne(db::EntityType type, const common::Predicate& predicate,
                     common::EntityQueryMethod method = common::EntityQueryMethod::CurrentOnly) const override;
    EntityPtr getById(db::EntityType type, int id,
                      common::EntityQueryMethod method = common::EntityQueryMethod::CurrentOnly) const override;
    int getCount(db::EntityType type, const common::Predicate& predicate,
                 common::EntityQueryMethod method = common::EntityQueryMethod::CurrentOnly) const override;
    QList<int> getIds(db::EntityType type, const common::Predicate& predicate,
                      common::EntityQueryMethod method = common::EntityQueryMethod::CurrentOnly) const override;
    void persist(const EntityPtr& entity) override;
    void update(db::Entity& entity) override;
    void remove(db::Entity& entity) override;
    bool isRemoved(const db::Entity& entity) const override;

    LinkList getLinks(db::RelationType type, const db::Entity& entity, Side side,
                      const common::Predicate& predicate = common::ConstantPredicate::All,
                      common::RelationQueryMethod relationMethod = common::RelationQueryMethod::CurrentOnly,
                      common::EntityQueryMethod entityMethod = common::EntityQueryMethod::CurrentOnly) const override;
    int getLinkCount(db::RelationType type, const db::Entity& entity, Side side,
                     const common::Predicate& predicate = common::ConstantPredicate::All,
                     common::RelationQueryMethod relationMethod = common::RelationQueryMethod::CurrentOnly,
                     common::EntityQueryMethod entityMethod = common::EntityQueryMethod::CurrentOnly) const override;
    RelationPtr addLink(db::RelationType type, const db::Entity& entity, Side side, const EntityPtr& other,
                        const RelationPtr& relation = nullptr) override;
    RelationPtr setOrReplaceLink(db::RelationType type, const db::Entity& entity, Side side, const EntityPtr& other,
                                 const RelationPtr& relation = nullptr) override;
    void replaceRelation(const RelationPtr& current, const RelationPtr& replacement) override;
    int removeLink(db::RelationType type, const db::Entity& entity, Side side, const db::Entity& other) override;
    bool removeRelation(const RelationPtr& relation) override;
    int clearLinks(db::RelationType type, const db::Entity& entity, Side side) override;

signals:
    void entityAdded(const std::shared_ptr<orvane::db::Entity>& entity);
    void entityRemoved(const std::shared_ptr<orvane::db::Entity>& entity);
    void entityUpdated(const std::shared_ptr<orvane::db::Entity>& entity);

private:
    enum class State
    {
        Loaded,
        New,
        Removed
    };

    struct Record
    {
        EntityPtr entity;
        State state = State::Loaded;
        bool marked = false;           // reported changed through update()
        db::EntityFieldStore loaded;   // the fields as loaded (shared until changed)
        quint64 order = 0;
    };

    struct TypeTable
    {
        QMap<quint64, EntityPtr> byOrder;
        QHash<int, EntityPtr> byId;
        // Entities that entered without a server id; theirs may change later.
        QSet<const db::Entity*> temporaries;
    };

    enum class Signal
    {
        Added,
        Removed,
        Updated
    };

    void notify(Signal signal, const EntityPtr& entity);
    EntityPtr resolve(const db::Entity& entity) const;
    EntityPtr require(const db::Entity& entity) const;
    EntityPtr takeIn(const EntityPtr& entity);
    void enter(const EntityPtr& entity, State state, bool notifyAdded);
    void replaceObject(const EntityPtr& held, const EntityPtr& replacement);
    void dropRecord(const EntityPtr& entity);
    bool isCurrent(const Record& record) const;
    static bool isEnded(const db::EntityFieldStore& fields);
    template<class F>
    void forEachOfType(db::EntityType type, common::EntityQueryMethod method, F&& visit) const;

    EntityPtr resolveEnd(db::RelationType type, int id, bool first) const;
    // A relation of the type held between the two (in this order) that equals `relation`.
    bool isHeldAlike(int relationType, const EntityPtr& first, const EntityPtr& second, const db::Relation& relation) const;
    void insertRelation(int type, const EntityPtr& first, const EntityPtr& second, const RelationPtr& relation, bool added);
    QPair<EntityPtr, EntityPtr> detachRelation(const RelationPtr& relation);
    RelationPtr newRelation(db::RelationType type) const;
    InMemoryBaseRelation keyOf(const RelationPtr& relation) const;
    void recordReplacement(const RelationPtr& previous, const InMemoryBaseRelation& previousKey,
                           const RelationPtr& replacement);
    LinkList linksOf(int type, const EntityPtr& entity, Side side) const;
    void attachService(db::Entity& entity);
    void releaseService(db::Entity& entity);

    EntityManager* otherManager = nullptr;
    RelationIndex relationIndex;
    RelationKeys relationKeys;
    RelationTable updatedRelations;
    RelationKeySet unreportedRemovals;

    QMap<db::EntityType, TypeTable> m_types;
    QHash<const db::Entity*, Record> m_records;
    QSet<const db::Relation*> m_addedRelations;
    quint64 m_nextOrder = 0;
    int m_nextTemporaryId = -1;
    int m_massChange = 0;
    bool m_owner = false;
};

uint qHash(const EntityManager::InMemoryBaseRelation& key, uint seed = 0);

template<class T>
QList<std::shared_ptr<T>> EntityManager::getAll(common::EntityQueryMethod method) const
{
    QList<std::shared_ptr<T>> result;
    for (const EntityPtr& entity : getAll(T::TypeId, method))
        result.append(std::static_pointer_cast<T>(entity));
    return result;
}

template<class T>
QList<std::shared_ptr<T>> EntityManager::getMany(const common::Predicate& predicate,
                                                 common::EntityQueryMethod method) const
{
    QList<std::shared_ptr<T>> result;
    for (const EntityPtr& entity : getMany(T::TypeId, predicate, method))
        result.append(std::static_pointer_cast<T>(entity));
    return result;
}

} // namespace orvane::client
