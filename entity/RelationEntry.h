#pragma once

#include "libs/common/RelationWithKeys.h"

#include <QList>
#include <QSet>

#include <memory>

namespace orvane::client {

// One listed relation of class R with its two entities, typed as R's first and second classes.
template<class R>
struct RelationEntry
{
    using First = typename R::FirstType;
    using Second = typename R::SecondType;

    std::shared_ptr<First> first;
    std::shared_ptr<Second> second;
    std::shared_ptr<R> relation;

    // The same relation in either manager: equal entity ids and equal relation values;
    // the objects themselves may differ.
    bool operator==(const RelationEntry& other) const
    {
        return first->getId() == other.first->getId() && second->getId() == other.second->getId()
               && *relation == *other.relation;
    }
    bool operator!=(const RelationEntry& other) const { return !(*this == other); }

    common::RelationWithKeys toRelationWithKeys() const
    {
        return common::RelationWithKeys(relation, first->getId(), second->getId());
    }
};

// One record per entry; entries whose records are equal collapse into one.
template<class R>
QSet<common::RelationWithKeys> toRelationsWithKeys(const QList<RelationEntry<R>>& entries)
{
    QSet<common::RelationWithKeys> records;
    for (const RelationEntry<R>& entry : entries) {
        const common::RelationWithKeys record = entry.toRelationWithKeys();
        if (!records.contains(record))
            records.insert(record);
    }
    return records;
}

} // namespace orvane::client
