#include "libs/store/EntityManager.h"

#include "libs/entity/TypeRegistry.h"
#include "libs/store/PredicateEvaluator.h"
#include "libs/entity/RelationEndTypes.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace orvane::client {

namespace entity_manager_detail {

const QString historicValidToField = QStringLiteral("HistoricValidTo");

std::shared_ptr<db::Entity> cloneEntity(const db::Entity& source)
{
    auto copy = source.clone();
    copy->clearService();
    return copy;
}

std::shared_ptr<db::Relation> cloneRelation(const db::Relation& source)
{
    return source.clone();
}

} // namespace entity_manager_detail

bool EntityManager::InMemoryBaseRelation::operator==(const InMemoryBaseRelation& other) const
{
    if (firstId != other.firstId || secondId != other.secondId)
        return false;
    if (!relation || !other.relation)
        return !relation && !other.relation;
    return *relation == *other.relation;
}

uint qHash(const EntityManager::InMemoryBaseRelation& key, uint seed)
{
    // Only what the equality compares: both ids and the relation's type.
    quint32 h = seed;
    const int type = key.relation ? static_cast<int>(key.relation->getType()) : -1;
    for (int part : {key.firstId, key.secondId, type})
        h ^= static_cast<quint32>(part) + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

EntityManager::EntityManager(QObject* parent)
    : QObject(parent)
{
}

EntityManager::EntityManager(std::shared_ptr<EntityManager> other, QObject* parent)
    : QObject(parent)
    , otherManager(other.get())
{
}

EntityManager::~EntityManager()
{
    for (const Record& record : qAsConst(m_records))
        releaseService(*record.entity);
}

EntityManager& EntityManager::resolveOtherManager(const EntityManager* other) const
{
    const EntityManager* resolved = other ? other : otherManager;
    if (!resolved)
        throw std::runtime_error("There is no other EntityManager!");
    return const_cast<EntityManager&>(*resolved);
}

// ---------------------------------------------------------------- signals

void EntityManager::notify(Signal signal, const EntityPtr& entity)
{
    if (m_massChange > 0)
        return;
    switch (signal) {
    case Signal::Added:
        emit entityAdded(entity);
        break;
    case Signal::Removed:
        emit entityRemoved(entity);
        break;
    case Signal::Updated:
        emit entityUpdated(entity);
        break;
    }
}

void EntityManager::beginMassChange()
{
    ++m_massChange;
}

void EntityManager::endMassChange()
{
    if (m_massChange > 0)
        --m_massChange;
}

// ---------------------------------------------------------------- entity records

void EntityManager::attachService(db::Entity& entity)
{
    if (m_owner || !entity.getService())
        entity.setService(this);
}

void EntityManager::releaseService(db::Entity& entity)
{
    if (entity.getService() == this)
        entity.clearService();
}

void EntityManager::setAsOwnerOfEntities(bool owner)
{
    m_owner = owner;
    if (owner) {
        for (const Record& record : qAsConst(m_records))
            attachService(*record.entity);
    }
}

bool EntityManager::isEnded(const db::EntityFieldStore& fields)
{
    return fields.hasField(entity_manager_detail::historicValidToField)
           && !fields.getField(entity_manager_detail::historicValidToField).isNull();
}

bool EntityManager::isCurrent(const Record& record) const
{
    return record.state != State::Removed && !isEnded(record.entity->fieldStore());
}

void EntityManager::enter(const EntityPtr& entity, State state, bool notifyAdded)
{
    Record record;
    record.entity = entity;
    record.state = state;
    record.loaded = entity->fieldStore();
    record.order = m_nextOrder++;
    TypeTable& table = m_types[entity->getType()];
    table.byOrder.insert(record.order, entity);
    table.byId.insert(entity->getId(), entity);
    if (entity->getId() <= 0)
        table.temporaries.insert(entity.get());
    m_records.insert(entity.get(), record);
    attachService(*entity);
    if (notifyAdded)
        notify(Signal::Added, entity);
}

void EntityManager::dropRecord(const EntityPtr& entity)
{
    auto it = m_records.find(entity.get());
    if (it == m_records.end())
        return;
    TypeTable& table = m_types[entity->getType()];
    table.byOrder.remove(it->order);
    auto byId = table.byId.find(entity->getId());
    if (byId != table.byId.end() && byId.value() == entity)
        table.byId.erase(byId);
    table.temporaries.remove(entity.get());
    m_records.erase(it);
    releaseService(*entity);
}

EntityManager::EntityPtr EntityManager::findEntity(db::EntityType type, int id) const
{
    auto typeIt = m_types.constFind(type);
    if (typeIt == m_types.constEnd())
        return nullptr;
    const EntityPtr candidate = typeIt->byId.value(id);
    if (candidate && candidate->getId() == id)
        return candidate;
    // A new entity may have received its server id since it was entered.
    for (const db::Entity* entity : typeIt->temporaries) {
        if (entity->getId() == id)
            return m_records.value(entity).entity;
    }
    return nullptr;
}

bool EntityManager::holds(const db::Entity& entity) const
{
    return m_records.contains(&entity);
}

EntityManager::EntityPtr EntityManager::resolve(const db::Entity& entity) const
{
    auto it = m_records.constFind(&entity);
    if (it != m_records.constEnd())
        return it->entity;
    if (entity.getId() != 0)
        return findEntity(entity.getType(), entity.getId());
    return nullptr;
}

EntityManager::EntityPtr EntityManager::require(const db::Entity& entity) const
{
    EntityPtr held = resolve(entity);
    if (!held)
        throw std::runtime_error("The entity is not held by this EntityManager");
    return held;
}

EntityManager::EntityPtr EntityManager::takeIn(const EntityPtr& entity)
{
    if (!entity)
        throw std::invalid_argument("Null entity");
    if (EntityPtr held = resolve(*entity))
        return held;
    persist(entity);
    return entity;
}

void EntityManager::replaceObject(const EntityPtr& held, const EntityPtr& replacement)
{
    // Relations follow the entity to its new object.
    QList<QPair<RelationPtr, QPair<EntityPtr, EntityPtr>>> moved;
    for (auto typeIt = relationIndex.cbegin(); typeIt != relationIndex.cend(); ++typeIt) {
        const auto byFirst = typeIt->constFind(held);
        if (byFirst == typeIt->constEnd())
            continue;
        for (const auto& relations : *byFirst) {
            for (const RelationPtr& relation : relations)
                moved.append({relation, relationKeys.value(relation)});
        }
    }
    QList<bool> added;
    for (const auto& entry : qAsConst(moved)) {
        added.append(m_addedRelations.contains(entry.first.get()));
        detachRelation(entry.first);
    }
    const Record previous = m_records.value(held.get());
    dropRecord(held);
    enter(replacement, previous.state == State::New ? State::New : State::Loaded, false);
    for (int i = 0; i < moved.size(); ++i) {
        const auto& keys = moved.at(i).second;
        const EntityPtr first = keys.first == held ? replacement : keys.first;
        const EntityPtr second = keys.second == held ? replacement : keys.second;
        insertRelation(static_cast<int>(moved.at(i).first->getType()), first, second, moved.at(i).first, added.at(i));
    }
    notify(Signal::Updated, replacement);
}

// ---------------------------------------------------------------- loading

void EntityManager::add(db::EntityType type, const EntityPtr& entity)
{
    if (!entity)
        throw std::invalid_argument("Null entity");
    if (entity->getType() != type)
        throw std::invalid_argument("The entity is not of entity type " + std::to_string(static_cast<int>(type)));
    if (m_records.contains(entity.get()))
        return;
    if (EntityPtr held = findEntity(type, entity->getId()))
        replaceObject(held, entity);
    else
        enter(entity, State::Loaded, true);
}

void EntityManager::loadData(const std::shared_ptr<common::DataSet>& dataSet)
{
    if (!dataSet)
        return;
    const auto& entities = dataSet->getEntities();
    int entityCount = 0;
    for (const auto& set : entities)
        entityCount += set.size();
    m_records.reserve(m_records.size() + entityCount);
    for (auto it = entities.constBegin(); it != entities.constEnd(); ++it) {
        // Loaded entities enter in id order, so a type reads back the same on every load.
        QList<EntityPtr> sorted;
        sorted.reserve(it.value().size());
        for (const EntityPtr& entity : it.value()) {
            if (entity)
                sorted.append(entity);
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const EntityPtr& a, const EntityPtr& b) { return a->getId() < b->getId(); });
        for (const EntityPtr& entity : qAsConst(sorted))
            add(entity->getType(), entity);
    }
    const auto& relations = dataSet->getRelations();
    int incoming = 0;
    for (const auto& records : relations)
        incoming += records.size();
    relationKeys.reserve(relationKeys.size() + incoming);
    int skipped = 0;
    for (auto it = relations.constBegin(); it != relations.constEnd(); ++it) {
        for (const common::RelationWithKeys& record : it.value()) {
            if (!record.relation)
                continue;
            const db::RelationType type = record.relation->getType();
            const EntityPtr first = resolveEnd(type, record.firstId, true);
            const EntityPtr second = resolveEnd(type, record.secondId, false);
            if (!first || !second) {
                ++skipped;
                continue;
            }
            if (relationKeys.contains(record.relation))
                continue;
            if (!isHeldAlike(static_cast<int>(type), first, second, *record.relation))
                insertRelation(static_cast<int>(type), first, second, record.relation, false);
        }
    }
    if (skipped > 0)
        qDebug() << "EntityManager: skipped" << skipped << "relations whose entities the data set does not hold";
}

void EntityManager::clear()
{
    const QList<Record> records = m_records.values();
    std::vector<EntityPtr> ordered;
    ordered.reserve(records.size());
    for (const TypeTable& table : qAsConst(m_types)) {
        for (const EntityPtr& entity : table.byOrder)
            ordered.push_back(entity);
    }
    for (const Record& record : records)
        releaseService(*record.entity);
    m_types.clear();
    m_records.clear();
    relationIndex.clear();
    relationKeys.clear();
    updatedRelations.clear();
    unreportedRemovals.clear();
    m_addedRelations.clear();
    for (const EntityPtr& entity : ordered)
        notify(Signal::Removed, entity);
}

void EntityManager::copyData(const std::shared_ptr<EntityManager>& source, bool withChanges)
{
    if (!source)
        throw std::invalid_argument("Null source EntityManager");
    copyData(*source, withChanges);
}

void EntityManager::copyData(const EntityManager& source, bool withChanges)
{
    if (&source == this)
        return;
    clear();
    QHash<const db::Entity*, EntityPtr> entityCopies;
    for (const TypeTable& table : source.m_types) {
        for (const EntityPtr& entity : table.byOrder) {
            const Record& record = source.m_records[entity.get()];
            if (!withChanges && record.state == State::Removed)
                continue;
            EntityPtr copy = entity_manager_detail::cloneEntity(*entity);
            entityCopies.insert(entity.get(), copy);
            enter(copy, withChanges ? record.state : State::Loaded, true);
            if (withChanges) {
                Record& own = m_records[copy.get()];
                own.marked = record.marked;
                own.loaded = record.loaded;
            }
        }
    }
    QHash<const db::Relation*, RelationPtr> relationCopies;
    for (auto it = source.relationKeys.constBegin(); it != source.relationKeys.constEnd(); ++it) {
        const EntityPtr first = entityCopies.value(it.value().first.get());
        const EntityPtr second = entityCopies.value(it.value().second.get());
        if (!first || !second)
            continue;
        RelationPtr copy = entity_manager_detail::cloneRelation(*it.key());
        relationCopies.insert(it.key().get(), copy);
        const bool added = withChanges && source.m_addedRelations.contains(it.key().get());
        insertRelation(static_cast<int>(copy->getType()), first, second, copy, added);
    }
    if (withChanges) {
        const auto mapKey = [&](InMemoryBaseRelation key) {
            if (RelationPtr copy = relationCopies.value(key.relation.get()))
                key.relation = copy;
            return key;
        };
        for (auto it = source.updatedRelations.constBegin(); it != source.updatedRelations.constEnd(); ++it)
            updatedRelations.insert(mapKey(it.key()), mapKey(it.value()));
        for (const InMemoryBaseRelation& key : source.unreportedRemovals)
            unreportedRemovals.insert(mapKey(key));
        m_nextTemporaryId = std::min(m_nextTemporaryId, source.m_nextTemporaryId);
    }
}

std::shared_ptr<common::DataSet> EntityManager::getDataSetForPersist() const
{
    return std::make_shared<common::DataSet>();
}

// ---------------------------------------------------------------- change tracking

QList<EntityManager::EntityPtr> EntityManager::getDeletedEntities(db::EntityType type, const EntityManager* other) const
{
    QList<EntityPtr> result;
    forEachOfType(type, common::EntityQueryMethod::IncludeRemovedAndEnded, [&](const Record& record) {
        if (record.state == State::Removed)
            result.append(record.entity);
    });
    if (other) {
        other->forEachOfType(type, common::EntityQueryMethod::CurrentOnly, [&](const Record& record) {
            if (!findEntity(type, record.entity->getId()))
                result.append(record.entity);
        });
    }
    return result;
}

QList<EntityManager::EntityPtr> EntityManager::getNewEntities(db::EntityType type, const EntityManager* other) const
{
    QList<EntityPtr> result;
    forEachOfType(type, common::EntityQueryMethod::IncludeRemovedAndEnded, [&](const Record& record) {
        if (record.state == State::New
            || (other && record.state != State::Removed && !other->findEntity(type, record.entity->getId())))
            result.append(record.entity);
    });
    return result;
}

QList<EntityManager::EntityPtr> EntityManager::getDirtyEntities(db::EntityType type) const
{
    QList<EntityPtr> result;
    forEachOfType(type, common::EntityQueryMethod::IncludeRemovedAndEnded, [&](const Record& record) {
        if (record.state == State::Loaded && (record.marked || record.loaded != record.entity->fieldStore()))
            result.append(record.entity);
    });
    return result;
}

bool EntityManager::isNew(const db::Entity& entity) const
{
    auto it = m_records.constFind(&entity);
    return it != m_records.constEnd() && it->state == State::New;
}

bool EntityManager::isDirty(const db::Entity& entity) const
{
    auto it = m_records.constFind(&entity);
    return it != m_records.constEnd() && it->state == State::Loaded
           && (it->marked || it->loaded != it->entity->fieldStore());
}

// ---------------------------------------------------------------- queries

template<class F>
void EntityManager::forEachOfType(db::EntityType type, common::EntityQueryMethod method, F&& visit) const
{
    auto typeIt = m_types.constFind(type);
    if (typeIt == m_types.constEnd())
        return;
    for (const EntityPtr& entity : typeIt->byOrder) {
        const Record& record = m_records[entity.get()];
        if (method == common::EntityQueryMethod::CurrentOnly && !isCurrent(record))
            continue;
        visit(record);
    }
}

EntityManager::EntityPtr EntityManager::create(db::EntityType type)
{
    const auto* row = db::TypeRegistry<db::Entity, db::EntityType>::find(type);
    if (!row)
        throw std::runtime_error("Entity type " + std::to_string(static_cast<int>(type)) + " is not registered");
    EntityPtr entity = row->create();
    entity->setId(m_nextTemporaryId--);
    enter(entity, State::New, true);
    return entity;
}

common::IEntityService::EntityList EntityManager::getAll(db::EntityType type, common::EntityQueryMethod method) const
{
    EntityList result;
    forEachOfType(type, method, [&](const Record& record) { result.append(record.entity); });
    return result;
}

common::IEntityService::EntityList EntityManager::getMany(db::EntityType type, const common::Predicate& predicate,
                                                          common::EntityQueryMethod method) const
{
    EntityList result;
    if (predicate.isAlwaysFalse())
        return result;
    forEachOfType(type, method, [&](const Record& record) {
        if (PredicateEvaluator::matches(predicate, *record.entity))
            result.append(record.entity);
    });
    return result;
}

EntityManager::EntityPtr EntityManager::getOne(db::EntityType type, const common::Predicate& predicate,
                                               common::EntityQueryMethod method) const
{
    const EntityList all = getMany(type, predicate, method);
    return all.isEmpty() ? nullptr : all.first();
}

EntityManager::EntityPtr EntityManager::getById(db::EntityType type, int id, common::EntityQueryMethod method) const
{
    EntityPtr entity = findEntity(type, id);
    if (!entity)
        return nullptr;
    if (method == common::EntityQueryMethod::CurrentOnly && !isCurrent(m_records[entity.get()]))
        return nullptr;
    return entity;
}

int EntityManager::getCount(db::EntityType type, const common::Predicate& predicate, common::EntityQueryMethod method) const
{
    return getMany(type, predicate, method).size();
}

QList<int> EntityManager::getIds(db::EntityType type, const common::Predicate& predicate,
                                 common::EntityQueryMethod method) const
{
    QList<int> ids;
    for (const EntityPtr& entity : getMany(type, predicate, method))
        ids.append(entity->getId());
    return ids;
}

// ---------------------------------------------------------------- entity life

void EntityManager::persist(const EntityPtr& entity)
{
    if (!entity)
        throw std::invalid_argument("Null entity");
    if (EntityPtr held = resolve(*entity)) {
        Record& record = m_records[held.get()];
        if (record.state == State::Removed) {
            record.state = State::Loaded;
            record.marked = true;
            notify(Signal::Added, held);
        }
        return;
    }
    if (entity->getId() > 0) {
        enter(entity, State::Loaded, true);
    } else {
        if (entity->getId() == 0)
            entity->setId(m_nextTemporaryId--);
        enter(entity, State::New, true);
    }
}

void EntityManager::update(db::Entity& entity)
{
    const EntityPtr held = require(entity);
    Record& record = m_records[held.get()];
    if (record.state == State::Removed)
        return;
    if (record.state == State::Loaded)
        record.marked = true;
    notify(Signal::Updated, held);
}

void EntityManager::remove(db::Entity& entity)
{
    const EntityPtr held = require(entity);
    Record& record = m_records[held.get()];
    if (record.state == State::Removed)
        return;
    // The server deletes an entity's relations with it: they leave the index unreported.
    QList<RelationPtr> relations;
    for (auto typeIt = relationIndex.cbegin(); typeIt != relationIndex.cend(); ++typeIt) {
        const auto byFirst = typeIt->constFind(held);
        if (byFirst == typeIt->constEnd())
            continue;
        for (const auto& list : *byFirst) {
            for (const RelationPtr& relation : list) {
                if (!relations.contains(relation))
                    relations.append(relation);
            }
        }
    }
    for (const RelationPtr& relation : qAsConst(relations)) {
        const bool added = m_addedRelations.contains(relation.get());
        const InMemoryBaseRelation key = keyOf(relation);
        // A relation changed here goes as the server holds it: its earliest form.
        const auto earlier = updatedRelations.constFind(key);
        const bool updated = earlier != updatedRelations.cend();
        const InMemoryBaseRelation held = updated ? earlier.value() : key;
        updatedRelations.remove(key);
        detachRelation(relation);
        if (!added || updated)
            unreportedRemovals.insert(held);
    }
    if (record.state == State::New) {
        dropRecord(held);
    } else {
        record.state = State::Removed;
    }
    notify(Signal::Removed, held);
}

bool EntityManager::isRemoved(const db::Entity& entity) const
{
    auto it = m_records.constFind(&entity);
    return it != m_records.constEnd() && it->state == State::Removed;
}

// ---------------------------------------------------------------- relations

EntityManager::EntityPtr EntityManager::resolveEnd(db::RelationType type, int id, bool first) const
{
    if (const db::RelationEndTypes::Ends* ends = db::RelationEndTypes::find(type)) {
        for (db::EntityType entityType : first ? ends->first : ends->second) {
            if (EntityPtr entity = findEntity(entityType, id))
                return entity;
        }
        return nullptr;
    }
    EntityPtr found;
    for (auto it = m_types.constBegin(); it != m_types.constEnd(); ++it) {
        if (EntityPtr entity = findEntity(it.key(), id)) {
            if (found)
                throw std::runtime_error("Relation type " + std::to_string(static_cast<int>(type))
                                         + " names entity id " + std::to_string(id)
                                         + " held under several entity types; its end types are not registered");
            found = entity;
        }
    }
    return found;
}

QList<EntityManager::RelationPtr> EntityManager::findRelation(int relationType, const EntityPtr& first,
                                                              const EntityPtr& second) const
{
    auto typeIt = relationIndex.constFind(relationType);
    if (typeIt == relationIndex.constEnd())
        return {};
    auto firstIt = typeIt->constFind(first);
    if (firstIt == typeIt->constEnd())
        return {};
    return firstIt->value(second);
}

bool EntityManager::isHeldAlike(int relationType, const EntityPtr& first, const EntityPtr& second,
                                const db::Relation& relation) const
{
    auto typeIt = relationIndex.constFind(relationType);
    if (typeIt == relationIndex.constEnd())
        return false;
    auto firstIt = typeIt->constFind(first);
    if (firstIt == typeIt->constEnd())
        return false;
    auto secondIt = firstIt->constFind(second);
    if (secondIt == firstIt->constEnd())
        return false;
    for (const RelationPtr& held : *secondIt) {
        if (relationKeys.value(held).first == first && *held == relation)
            return true;
    }
    return false;
}

QPair<EntityManager::EntityPtr, EntityManager::EntityPtr> EntityManager::getRelationKeys(const RelationPtr& relation) const
{
    return relationKeys.value(relation);
}

void EntityManager::insertRelation(int type, const EntityPtr& first, const EntityPtr& second,
                                   const RelationPtr& relation, bool added)
{
    auto& byType = relationIndex[type];
    byType[first][second].append(relation);
    if (first != second)
        byType[second][first].append(relation);
    relationKeys.insert(relation, {first, second});
    if (added)
        m_addedRelations.insert(relation.get());
}

QPair<EntityManager::EntityPtr, EntityManager::EntityPtr> EntityManager::detachRelation(const RelationPtr& relation)
{
    const auto keys = relationKeys.take(relation);
    if (!keys.first)
        return keys;
    const int type = static_cast<int>(relation->getType());
    auto typeIt = relationIndex.find(type);
    if (typeIt != relationIndex.end()) {
        const auto unlink = [&](const EntityPtr& a, const EntityPtr& b) {
            auto aIt = typeIt->find(a);
            if (aIt == typeIt->end())
                return;
            auto bIt = aIt->find(b);
            if (bIt == aIt->end())
                return;
            bIt->removeAll(relation);
            if (bIt->isEmpty())
                aIt->erase(bIt);
            if (aIt->isEmpty())
                typeIt->erase(aIt);
        };
        unlink(keys.first, keys.second);
        if (keys.first != keys.second)
            unlink(keys.second, keys.first);
        if (typeIt->isEmpty())
            relationIndex.erase(typeIt);
    }
    m_addedRelations.remove(relation.get());
    return keys;
}

EntityManager::RelationPtr EntityManager::newRelation(db::RelationType type) const
{
    const auto* row = db::TypeRegistry<db::Relation, db::RelationType>::find(type);
    if (!row)
        throw std::runtime_error("Relation type " + std::to_string(static_cast<int>(type)) + " is not registered");
    return row->create();
}

EntityManager::InMemoryBaseRelation EntityManager::keyOf(const RelationPtr& relation) const
{
    const auto keys = relationKeys.value(relation);
    return InMemoryBaseRelation{keys.first ? keys.first->getId() : 0, keys.second ? keys.second->getId() : 0, relation};
}

void EntityManager::recordReplacement(const RelationPtr& previous, const InMemoryBaseRelation& previousKey,
                                      const RelationPtr& replacement)
{
    // The earliest form a relation had since the load is what the save reports as old.
    InMemoryBaseRelation earliest;
    bool known = false;
    auto it = updatedRelations.find(previousKey);
    if (it != updatedRelations.end()) {
        earliest = it.value();
        updatedRelations.erase(it);
        known = true;
    } else if (!m_addedRelations.contains(previous.get())) {
        earliest = previousKey;
        known = true;
    }
    if (known)
        updatedRelations.insert(keyOf(replacement), earliest);
}

EntityManager::LinkList EntityManager::linksOf(int type, const EntityPtr& entity, Side side) const
{
    LinkList links;
    auto typeIt = relationIndex.constFind(type);
    if (typeIt == relationIndex.constEnd())
        return links;
    auto byEntity = typeIt->constFind(entity);
    if (byEntity == typeIt->constEnd())
        return links;
    for (auto it = byEntity->constBegin(); it != byEntity->constEnd(); ++it) {
        for (const RelationPtr& relation : it.value()) {
            const auto keys = relationKeys.value(relation);
            const EntityPtr& own = side == Side::First ? keys.first : keys.second;
            if (own == entity)
                links.append({it.key(), relation});
        }
    }
    // Index order is by address; callers get the linked entities in the manager's order.
    std::stable_sort(links.begin(), links.end(), [this](const Link& a, const Link& b) {
        return m_records.value(a.first.get()).order < m_records.value(b.first.get()).order;
    });
    return links;
}

common::IEntityService::LinkList EntityManager::getLinks(db::RelationType type, const db::Entity& entity, Side side,
                                                         const common::Predicate& predicate,
                                                         common::RelationQueryMethod relationMethod,
                                                         common::EntityQueryMethod entityMethod) const
{
    LinkList result;
    const EntityPtr held = resolve(entity);
    if (!held || predicate.isAlwaysFalse())
        return result;
    for (const Link& link : linksOf(static_cast<int>(type), held, side)) {
        if (relationMethod == common::RelationQueryMethod::CurrentOnly && isEnded(link.second->fieldStore()))
            continue;
        if (entityMethod == common::EntityQueryMethod::CurrentOnly && !isCurrent(m_records[link.first.get()]))
            continue;
        if (PredicateEvaluator::matches(predicate, *link.first, link.second.get()))
            result.append(link);
    }
    return result;
}

int EntityManager::getLinkCount(db::RelationType type, const db::Entity& entity, Side side,
                                const common::Predicate& predicate, common::RelationQueryMethod relationMethod,
                                common::EntityQueryMethod entityMethod) const
{
    return getLinks(type, entity, side, predicate, relationMethod, entityMethod).size();
}

EntityManager::RelationPtr EntityManager::addLink(db::RelationType type, const db::Entity& entity, Side side,
                                                  const EntityPtr& other, const RelationPtr& relation)
{
    const EntityPtr held = require(entity);
    const EntityPtr linked = takeIn(other);
    const RelationPtr added = relation ? relation : newRelation(type);
    if (added->getType() != type)
        throw std::invalid_argument("The relation is not of relation type " + std::to_string(static_cast<int>(type)));
    if (relationKeys.contains(added))
        throw std::invalid_argument("The relation is already held by this EntityManager");
    if (side == Side::First)
        insertRelation(static_cast<int>(type), held, linked, added, true);
    else
        insertRelation(static_cast<int>(type), linked, held, added, true);
    return added;
}

EntityManager::RelationPtr EntityManager::setOrReplaceLink(db::RelationType type, const db::Entity& entity, Side side,
                                                           const EntityPtr& other, const RelationPtr& relation)
{
    const EntityPtr held = require(entity);
    const EntityPtr linked = takeIn(other);
    const RelationPtr added = relation ? relation : newRelation(type);
    if (added->getType() != type)
        throw std::invalid_argument("The relation is not of relation type " + std::to_string(static_cast<int>(type)));
    const LinkList existing = linksOf(static_cast<int>(type), held, side);
    bool addedIsExisting = false;
    RelationPtr previous;
    for (const Link& link : existing) {
        addedIsExisting = addedIsExisting || link.second == added;
        // A link whose second entity stays is the same relation changed and is recorded as
        // updated; a link to another second entity is removed and the new one created.
        if (!previous && link.second != added && (side == Side::Second || link.first == linked))
            previous = link.second;
    }
    if (relationKeys.contains(added) && !addedIsExisting)
        throw std::invalid_argument("The relation is already held by this EntityManager");
    for (const Link& link : existing) {
        if (link.second != previous)
            removeRelation(link.second);
    }
    if (side == Side::First)
        insertRelation(static_cast<int>(type), held, linked, added, true);
    else
        insertRelation(static_cast<int>(type), linked, held, added, true);
    if (previous) {
        recordReplacement(previous, keyOf(previous), added);
        detachRelation(previous);
    }
    return added;
}

void EntityManager::replaceRelation(const RelationPtr& current, const RelationPtr& replacement)
{
    if (!current || !replacement)
        throw std::invalid_argument("Null relation");
    if (!relationKeys.contains(current))
        throw std::runtime_error("The relation is not held by this EntityManager");
    if (current == replacement)
        return;
    if (replacement->getType() != current->getType())
        throw std::invalid_argument("The replacement is of another relation type");
    const auto keys = relationKeys.value(current);
    const InMemoryBaseRelation previousKey = keyOf(current);
    insertRelation(static_cast<int>(current->getType()), keys.first, keys.second, replacement, true);
    recordReplacement(current, previousKey, replacement);
    detachRelation(current);
}

int EntityManager::removeLink(db::RelationType type, const db::Entity& entity, Side side, const db::Entity& other)
{
    const EntityPtr held = require(entity);
    const EntityPtr linked = resolve(other);
    if (!linked)
        return 0;
    int removed = 0;
    for (const Link& link : linksOf(static_cast<int>(type), held, side)) {
        if (link.first == linked && removeRelation(link.second))
            ++removed;
    }
    return removed;
}

bool EntityManager::removeRelation(const RelationPtr& relation)
{
    if (!relation || !relationKeys.contains(relation))
        return false;
    // A removed relation is no longer an update of anything: its earlier form is then
    // reported deleted.
    updatedRelations.remove(keyOf(relation));
    detachRelation(relation);
    return true;
}

int EntityManager::clearLinks(db::RelationType type, const db::Entity& entity, Side side)
{
    const EntityPtr held = require(entity);
    int removed = 0;
    for (const Link& link : linksOf(static_cast<int>(type), held, side)) {
        if (removeRelation(link.second))
            ++removed;
    }
    return removed;
}

} // namespace orvane::client

#include "moc_EntityManager.cpp"
