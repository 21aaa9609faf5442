#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/SubjectField.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/store/EntityManager.h"

#include <memory>

// Small generic entity and relation classes for the store tests (type ids far from the real ones).
namespace storetest {

using orvane::db::EntityType;
using orvane::db::RelationType;

constexpr EntityType UserType = EntityType(9063);
constexpr EntityType DepartmentType = EntityType(9023);
constexpr EntityType CardType = EntityType(9019);
constexpr EntityType GroupType = EntityType(9001);
constexpr RelationType DepartmentUserType = RelationType(9047);
constexpr RelationType GroupUserType = RelationType(9012);
constexpr RelationType CardUserType = RelationType(9030);

template<int N>
class TestEntity : public orvane::db::Entity
{
public:
    TestEntity()
        : Entity(EntityType(N), QStringLiteral("StoreTestEntity%1").arg(N))
    {
    }
};

template<int N>
class TestRelation : public orvane::db::Relation
{
public:
    TestRelation()
        : Relation(RelationType(N), QStringLiteral("StoreTestRelation%1").arg(N))
    {
    }
};

using User = TestEntity<9063>;
using Department = TestEntity<9023>;
using Card = TestEntity<9019>;
using Group = TestEntity<9001>;
using DepartmentUser = TestRelation<9047>;
using GroupUser = TestRelation<9012>;
using CardUser = TestRelation<9030>;

inline const orvane::common::SubjectField Name{QStringLiteral("Name")};
inline const orvane::common::SubjectField Age{QStringLiteral("Age")};
inline const orvane::common::SubjectField IsActive{QStringLiteral("IsActive")};
inline const orvane::common::SubjectField Id{QStringLiteral("Id")};
inline const orvane::common::Field Level{QStringLiteral("Level"), orvane::common::Field::Scope::Relation};

inline void registerTypes()
{
    using orvane::db::TypeRegistry;
    TypeRegistry<orvane::db::Entity, EntityType>::add<User>(UserType, QStringLiteral("StoreTestUser"));
    TypeRegistry<orvane::db::Entity, EntityType>::add<Department>(DepartmentType, QStringLiteral("StoreTestDepartment"));
    TypeRegistry<orvane::db::Entity, EntityType>::add<Card>(CardType, QStringLiteral("StoreTestCard"));
    TypeRegistry<orvane::db::Entity, EntityType>::add<Group>(GroupType, QStringLiteral("StoreTestGroup"));
    TypeRegistry<orvane::db::Relation, RelationType>::add<DepartmentUser>(DepartmentUserType, QStringLiteral("StoreTestDepartmentUser"));
    TypeRegistry<orvane::db::Relation, RelationType>::add<GroupUser>(GroupUserType, QStringLiteral("StoreTestGroupUser"));
    TypeRegistry<orvane::db::Relation, RelationType>::add<CardUser>(CardUserType, QStringLiteral("StoreTestCardUser"));
}

template<class T>
std::shared_ptr<T> makeEntity(int id, const QMap<QString, QVariant>& fields = {})
{
    auto entity = std::make_shared<T>();
    entity->setId(id);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        entity->fieldStore().setField(it.key(), it.value());
    return entity;
}

inline orvane::common::RelationWithKeys makeRelation(std::shared_ptr<orvane::db::Relation> relation, int id, int first,
                                                     int second)
{
    relation->setId(id);
    return orvane::common::RelationWithKeys(std::move(relation), first, second);
}

// Users 1..4, departments 10 and 11, cards 20 and 21, group 30 (same ids in no two types except
// where a test adds them).
inline std::shared_ptr<orvane::common::DataSet> sampleDataSet()
{
    auto dataSet = std::make_shared<orvane::common::DataSet>();
    orvane::common::DataSet::EntityMap entities;
    entities[UserType] = {makeEntity<User>(1, {{"Name", "Anna"}, {"Age", 31}, {"IsActive", true}}),
                          makeEntity<User>(2, {{"Name", "Bela"}, {"Age", 45}, {"IsActive", false}}),
                          makeEntity<User>(3, {{"Name", "Cili"}, {"Age", 27}, {"IsActive", true}}),
                          makeEntity<User>(4, {{"Name", "Dani"}, {"Age", 45}, {"IsActive", true}})};
    entities[DepartmentType] = {makeEntity<Department>(10, {{"Name", "Sales"}}),
                                makeEntity<Department>(11, {{"Name", "Works"}})};
    entities[CardType] = {makeEntity<Card>(20), makeEntity<Card>(21)};
    entities[GroupType] = {makeEntity<Group>(30, {{"Name", "Everyone"}})};
    dataSet->addEntities(entities);
    orvane::common::DataSet::RelationMap relations;
    relations[DepartmentUserType] = {makeRelation(std::make_shared<DepartmentUser>(), 100, 10, 1),
                                     makeRelation(std::make_shared<DepartmentUser>(), 101, 10, 2),
                                     makeRelation(std::make_shared<DepartmentUser>(), 102, 11, 3)};
    auto level = std::make_shared<GroupUser>();
    level->fieldStore().setField("Level", 2);
    relations[GroupUserType] = {makeRelation(std::make_shared<GroupUser>(), 200, 30, 1), makeRelation(level, 201, 30, 2),
                                makeRelation(std::make_shared<GroupUser>(), 202, 30, 3)};
    relations[CardUserType] = {makeRelation(std::make_shared<CardUser>(), 300, 20, 1)};
    dataSet->addRelations(relations);
    return dataSet;
}

inline QList<int> idsOf(const QList<std::shared_ptr<orvane::db::Entity>>& entities)
{
    QList<int> ids;
    for (const auto& entity : entities)
        ids.append(entity->getId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline QList<int> linkedIds(const orvane::common::IEntityService::LinkList& links)
{
    QList<int> ids;
    for (const auto& link : links)
        ids.append(link.first->getId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace storetest
