#pragma once

#include "entity/EntityChangeTracking.h"
#include "libs/common/DataSet.h"
#include "libs/entity/BalancePeriod.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorsMonitorRelation.h"
#include "libs/entity/Map.h"
#include "libs/entity/MapDoorRelation.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/MonitorProfile.h"
#include "libs/entity/WorktimeProfile.h"
#include "libs/entity/WorktimeProfileBalancePeriodRelation.h"
#include "libs/store/EntityManager.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <memory>

namespace changetest {

using orvane::client::EntityManager;
using orvane::common::DataSet;
using orvane::common::EntityQueryMethod;
using orvane::common::RelationWithKeys;
namespace db = orvane::db;

// A relation between two doors, under a type id no real class uses.
class DoorPairRelation : public db::Relation
{
public:
    using FirstType = db::Door;
    using SecondType = db::Door;
    static constexpr db::RelationType TypeId = static_cast<db::RelationType>(9901);
    inline static const QString typeName = QStringLiteral("DoorPairRelation");

    DoorPairRelation()
        : db::Relation(TypeId, typeName)
    {
    }
    std::shared_ptr<db::Relation> clone() const override { return std::make_shared<DoorPairRelation>(*this); }
};

template<class T>
std::shared_ptr<T> makeEntity(int id, const QString& name = QString())
{
    auto entity = std::make_shared<T>();
    entity->setId(id);
    if (!name.isEmpty())
        entity->fieldStore().setField(QStringLiteral("Name"), name);
    return entity;
}

template<class R>
RelationWithKeys makeRelation(int id, int first, int second, int order = 0)
{
    auto relation = std::make_shared<R>();
    relation->setId(id);
    if (order != 0)
        relation->fieldStore().setField(QStringLiteral("Order"), order);
    return RelationWithKeys(relation, first, second);
}

// Profiles 1 and 2 watch doors 10, 11 (profile 1) and 12 (profile 2); doors 10 and 11 are placed
// on map 50; worktime profile 30 has balance period 40, period 41 is free.
inline std::shared_ptr<DataSet> sampleDataSet()
{
    auto dataSet = std::make_shared<DataSet>();
    DataSet::EntityMap entities;
    entities[db::MonitorProfile::TypeId] = {makeEntity<db::MonitorProfile>(1, "Lobby"),
                                            makeEntity<db::MonitorProfile>(2, "Yard")};
    entities[db::Door::TypeId] = {makeEntity<db::Door>(10, "Front"), makeEntity<db::Door>(11, "Back"),
                                  makeEntity<db::Door>(12, "Gate")};
    entities[db::Map::TypeId] = {makeEntity<db::Map>(50, "Ground floor"), makeEntity<db::Map>(51, "First floor")};
    entities[db::WorktimeProfile::TypeId] = {makeEntity<db::WorktimeProfile>(30, "Office")};
    entities[db::BalancePeriod::TypeId] = {makeEntity<db::BalancePeriod>(40), makeEntity<db::BalancePeriod>(41)};
    dataSet->addEntities(entities);
    DataSet::RelationMap relations;
    relations[db::DoorsMonitorRelation::TypeId] = {makeRelation<db::DoorsMonitorRelation>(100, 1, 10, 1),
                                                   makeRelation<db::DoorsMonitorRelation>(101, 1, 11, 2),
                                                   makeRelation<db::DoorsMonitorRelation>(102, 2, 12, 1)};
    relations[db::MapDoorRelation::TypeId] = {makeRelation<db::MapDoorRelation>(500, 50, 10),
                                              makeRelation<db::MapDoorRelation>(501, 50, 11)};
    relations[db::WorktimeProfileBalancePeriodRelation::TypeId] = {
        makeRelation<db::WorktimeProfileBalancePeriodRelation>(300, 30, 40)};
    dataSet->addRelations(relations);
    return dataSet;
}

// "first-second#relationId", with "@order" when the relation has one and "<old record" when
// the record carries its earlier form.
inline QString describe(const RelationWithKeys& record)
{
    QString text = QStringLiteral("%1-%2#%3").arg(record.firstId).arg(record.secondId).arg(record.relation->getId());
    const QVariant order = record.relation->fieldStore().getField(QStringLiteral("Order"));
    if (order.isValid())
        text += QStringLiteral("@%1").arg(order.toInt());
    if (record.oldRelation)
        text += QLatin1Char('<') + describe(*record.oldRelation);
    return text;
}

inline QStringList describe(const DataSet::RelationSet& records)
{
    QStringList texts;
    for (const RelationWithKeys& record : records)
        texts.append(describe(record));
    texts.sort();
    return texts;
}

inline QList<int> idsOf(const DataSet::EntitySet& entities)
{
    QList<int> ids;
    for (const auto& entity : entities)
        ids.append(entity->getId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The tags of one class in the order every collection adds them.
inline QStringList tagsOf(const QString& typeName)
{
    return {DataSet::deletedTag + typeName, DataSet::createdTag + typeName, DataSet::updatedTag + typeName};
}

// A screen's pair: the edited manager is linked to the unedited one and owns its entities.
class ManagerPairTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db::ModelDescriptors::staticInit(); }

    void SetUp() override
    {
        edited->setAsOwnerOfEntities(true);
        load(sampleDataSet());
    }

    // Loads into the edited manager, then copies it into the unedited one (never the reverse).
    void load(const std::shared_ptr<DataSet>& dataSet)
    {
        edited->clear();
        edited->loadData(dataSet);
        unedited->copyData(edited, false);
    }

public:
    template<class T>
    std::shared_ptr<T> get(int id) const
    {
        return std::static_pointer_cast<T>(edited->getById(T::TypeId, id, EntityQueryMethod::IncludeRemovedAndEnded));
    }

    template<class R, class E>
    std::shared_ptr<db::Relation> relationOf(const std::shared_ptr<E>& first, int secondId) const
    {
        for (const auto& relation : edited->findRelation(static_cast<int>(R::TypeId), first,
                                                         edited->findEntity(R::SecondType::TypeId, secondId))) {
            if (edited->getRelationKeys(relation).first == first)
                return relation;
        }
        return nullptr;
    }

protected:
    std::shared_ptr<EntityManager> unedited = std::make_shared<EntityManager>();
    std::shared_ptr<EntityManager> edited = std::make_shared<EntityManager>(unedited, nullptr);
};

} // namespace changetest
