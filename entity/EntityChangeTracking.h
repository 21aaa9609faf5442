#pragma once

// The change collection of an editing screen: member templates of EntityManager, one instance
// per entity or relation class. A screen that saves includes this header together with the
// headers of the classes it collects.

#include "entity/RelationEntry.h"
#include "libs/common/DataSet.h"
#include "libs/store/EntityManager.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace orvane::client {

namespace changetracking {

inline QSet<EntityManager::EntityPtr> toEntitySet(const QList<EntityManager::EntityPtr>& entities)
{
    return QSet<EntityManager::EntityPtr>(entities.cbegin(), entities.cend());
}

template<class R>
EntityManager::InMemoryBaseRelation keyOfEntry(const RelationEntry<R>& entry)
{
    return EntityManager::InMemoryBaseRelation{entry.first->getId(), entry.second->getId(), entry.relation};
}

// Drops every entry equal to `entry`, keeping the order of the rest; `entry` is the receiver.
template<class R>
void removeEqualEntries(QList<RelationEntry<R>>& entries, const RelationEntry<R>& entry)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (entry == *it)
            it = entries.erase(it);
        else
            ++it;
    }
}

template<class R, class Predicate>
void removeEntriesIf(QList<RelationEntry<R>>& entries, Predicate&& drop)
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (drop(*it))
            it = entries.erase(it);
        else
            ++it;
    }
}

} // namespace changetracking

template<class T>
void EntityManager::collectEntityChanges(std::shared_ptr<common::DataSet> dataSet) const
{
    using common::DataSet;
    dataSet->addEntities(changetracking::toEntitySet(getDeletedEntities(T::TypeId, nullptr)),
                         DataSet::deletedTag + T::typeName);
    dataSet->addEntities(changetracking::toEntitySet(getNewEntities(T::TypeId, nullptr)),
                         DataSet::createdTag + T::typeName);
    dataSet->addEntities(changetracking::toEntitySet(getDirtyEntities(T::TypeId)), DataSet::updatedTag + T::typeName);
}

template<class R>
QList<RelationEntry<R>> EntityManager::relationsOfType(const EntityManager* other) const
{
    using First = typename R::FirstType;
    using Second = typename R::SecondType;

    const EntityManager& counterpart = resolveOtherManager(other);
    QList<RelationEntry<R>> result;
    const int type = static_cast<int>(R::TypeId);
    // Implicitly shared copies: walking them never detaches the index.
    const auto byFirst = relationIndex.value(type);
    for (auto firstIt = byFirst.cbegin(); firstIt != byFirst.cend(); ++firstIt) {
        const EntityPtr& first = firstIt.key();
        const auto bySecond = firstIt.value();
        for (auto secondIt = bySecond.cbegin(); secondIt != bySecond.cend(); ++secondIt) {
            const EntityPtr& second = secondIt.key();
            const QList<RelationPtr> candidates = counterpart.findRelation(type, first, second);
            const QList<RelationPtr> relations = secondIt.value();
            for (const RelationPtr& relation : relations) {
                RelationEntry<R> entry{std::dynamic_pointer_cast<First>(first),
                                       std::dynamic_pointer_cast<Second>(second),
                                       std::dynamic_pointer_cast<R>(relation)};
                if (!entry.first || !entry.second || !entry.relation)
                    continue;
                RelationPtr match;
                for (const RelationPtr& candidate : candidates) {
                    if (*relation == *candidate) {
                        match = candidate;
                        break;
                    }
                }
                // The index holds every relation under both orders; only the recorded order counts.
                const QPair<EntityPtr, EntityPtr> keysHere = getRelationKeys(relation);
                const bool recordedHere = keysHere.first == first && keysHere.second == second;
                const bool listed = match ? recordedHere && counterpart.getRelationKeys(match) != keysHere
                                          : first->getType() != second->getType() || recordedHere;
                if (listed)
                    result.append(entry);
            }
        }
    }
    return result;
}

template<class R>
QList<RelationEntry<R>> EntityManager::relationsOfTypeFromManager(const EntityManager* other) const
{
    const EntityManager& counterpart = resolveOtherManager(other);
    return counterpart.relationsOfType<R>(this);
}

template<class R>
void EntityManager::diffRelationsWithOther(std::shared_ptr<common::DataSet> dataSet) const
{
    using common::DataSet;
    using changetracking::keyOfEntry;
    using changetracking::removeEntriesIf;

    const EntityManager& unedited = resolveOtherManager(nullptr);
    QList<RelationEntry<R>> missing = unedited.relationsOfType<R>(this);
    QList<RelationEntry<R>> added = relationsOfType<R>(nullptr);

    // A relation both sides hold leaves both lists, whatever its multiplicity on either side.
    QList<RelationEntry<R>> matched;
    for (const RelationEntry<R>& entry : qAsConst(missing)) {
        for (const RelationEntry<R>& candidate : qAsConst(added)) {
            if (entry == candidate) {
                matched.append(entry);
                break;
            }
        }
    }
    for (const RelationEntry<R>& entry : qAsConst(matched)) {
        changetracking::removeEqualEntries(missing, entry);
        changetracking::removeEqualEntries(added, entry);
    }

    // Removals the server makes on its own are not reported, nor is the earlier form of an
    // updated relation. Keys compare both ids: a relation that shares only the second id and
    // the relation values with such a form is a real deletion.
    RelationKeySet earlierForms;
    for (auto it = updatedRelations.cbegin(); it != updatedRelations.cend(); ++it)
        earlierForms.insert(it.value());
    removeEntriesIf(missing, [this, &earlierForms](const RelationEntry<R>& entry) {
        const InMemoryBaseRelation key = keyOfEntry(entry);
        return unreportedRemovals.contains(key) || earlierForms.contains(key);
    });
    dataSet->addRelations(toRelationsWithKeys<R>(missing), DataSet::deletedTag + R::typeName);

    removeEntriesIf(added, [this](const RelationEntry<R>& entry) {
        return updatedRelations.contains(keyOfEntry(entry));
    });
    dataSet->addRelations(toRelationsWithKeys<R>(added), DataSet::createdTag + R::typeName);

    // The updated group is read from a fresh listing, independent of the pairing above.
    QList<RelationEntry<R>> current = relationsOfType<R>(nullptr);
    removeEntriesIf(current, [this](const RelationEntry<R>& entry) {
        return !updatedRelations.contains(keyOfEntry(entry));
    });
    QSet<common::RelationWithKeys> updated;
    const QSet<common::RelationWithKeys> records = toRelationsWithKeys<R>(current);
    for (common::RelationWithKeys record : records) {
        const auto earlier =
            updatedRelations.constFind(InMemoryBaseRelation{record.firstId, record.secondId, record.relation});
        if (earlier != updatedRelations.cend())
            record.setOldRelation(common::RelationWithKeys(earlier->relation, earlier->firstId, earlier->secondId));
        if (!updated.contains(record))
            updated.insert(record);
    }
    dataSet->addRelations(updated, DataSet::updatedTag + R::typeName);
}

} // namespace orvane::client
