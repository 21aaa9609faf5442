#include "libs/store/EntityManager.h"
#include "libs/entity/RelationEndTypes.h"
#include "tests/libs/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace storetest;
using orvane::client::EntityManager;
using orvane::common::EntityQueryMethod;
using Side = orvane::common::IEntityService::Side;

namespace {

class EntityManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { registerTypes(); }
};

TEST_F(EntityManagerTest, PairedManagersAndMissingPartner)
{
    auto unedited = std::make_shared<EntityManager>();
    EntityManager edited(unedited, nullptr);
    EXPECT_EQ(edited.getOtherManager(), unedited.get());
    EXPECT_EQ(&edited.resolveOtherManager(), unedited.get());
    EntityManager third;
    EXPECT_EQ(&edited.resolveOtherManager(&third), &third) << "an explicit manager wins";

    EntityManager lonely;
    try {
        lonely.resolveOtherManager();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There is no other EntityManager!");
    }
}

TEST_F(EntityManagerTest, LoadCopyAndClear)
{
    auto edited = std::make_shared<EntityManager>();
    edited->loadData(sampleDataSet());
    EXPECT_EQ(idsOf(edited->getAll(UserType)), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(edited->getRelationKeyMap().size(), 7);
    EXPECT_TRUE(edited->getNewEntities(UserType, nullptr).isEmpty()) << "loaded data is not new";
    EXPECT_TRUE(edited->getDirtyEntities(UserType).isEmpty());

    // Loading the same data again keeps one object per entity and one relation per link.
    edited->loadData(sampleDataSet());
    EXPECT_EQ(edited->getAll(UserType).size(), 4);
    EXPECT_EQ(edited->getRelationKeyMap().size(), 7);

    EntityManager unedited;
    unedited.copyData(edited, false);
    EXPECT_EQ(idsOf(unedited.getAll(UserType)), (QList<int>{1, 2, 3, 4}));
    const auto original = edited->getById(UserType, 1);
    const auto copy = unedited.getById(UserType, 1);
    EXPECT_NE(copy, original) << "the copy has objects of its own";
    EXPECT_EQ(*copy, *original);
    EXPECT_EQ(linkedIds(unedited.getLinks(DepartmentUserType, *unedited.getById(DepartmentType, 10), Side::First)),
              (QList<int>{1, 2}));
    copy->fieldStore().setField("Name", "Changed");
    EXPECT_EQ(original->fieldStore().getField("Name"), "Anna") << "editing one manager leaves the other alone";

    // A second copy replaces what the manager held.
    unedited.copyData(edited, false);
    EXPECT_EQ(unedited.getAll(UserType).size(), 4);
    EXPECT_EQ(unedited.getRelationKeyMap().size(), 7);

    edited->clear();
    EXPECT_TRUE(edited->getAll(UserType, EntityQueryMethod::IncludeRemovedAndEnded).isEmpty());
    EXPECT_TRUE(edited->getRelationIndex().isEmpty());
    EXPECT_TRUE(edited->getRelationKeyMap().isEmpty());
    EXPECT_EQ(unedited.getAll(UserType).size(), 4);
    EXPECT_THROW(unedited.copyData(std::shared_ptr<EntityManager>(), false), std::invalid_argument);
}

TEST_F(EntityManagerTest, CopyWithoutChangesTakesTheCurrentStateAsLoaded)
{
    EntityManager edited;
    edited.loadData(sampleDataSet());
    auto created = edited.create(UserType);
    edited.remove(*edited.getById(UserType, 2));
    edited.getById(UserType, 3)->fieldStore().setField("Name", "Cecilia");

    EntityManager plain;
    plain.copyData(edited, false);
    EXPECT_EQ(plain.getAll(UserType, EntityQueryMethod::IncludeRemovedAndEnded).size(), 4) << "deleted user left out";
    EXPECT_TRUE(plain.getNewEntities(UserType, nullptr).isEmpty());
    EXPECT_TRUE(plain.getDirtyEntities(UserType).isEmpty());
    EXPECT_TRUE(plain.getDeletedEntities(UserType, nullptr).isEmpty());

    EntityManager tracked;
    tracked.copyData(edited, true);
    EXPECT_EQ(idsOf(tracked.getNewEntities(UserType, nullptr)), (QList<int>{created->getId()}));
    EXPECT_EQ(idsOf(tracked.getDeletedEntities(UserType, nullptr)), (QList<int>{2}));
    EXPECT_EQ(idsOf(tracked.getDirtyEntities(UserType)), (QList<int>{3}));
}

TEST_F(EntityManagerTest, ChangeTrackingOfCreateUpdateRemove)
{
    EntityManager manager;
    manager.loadData(sampleDataSet());
    auto first = manager.create(UserType);
    auto second = manager.create(UserType);
    EXPECT_LT(first->getId(), 0) << "new entities get temporary ids of their own";
    EXPECT_NE(first->getId(), second->getId());
    EXPECT_EQ(manager.getNewEntities(UserType, nullptr), (QList<std::shared_ptr<orvane::db::Entity>>{first, second}));
    EXPECT_THROW(manager.create(orvane::db::EntityType(4242)), std::runtime_error);

    // A field change without update() still counts as dirty; update() alone does too.
    manager.getById(UserType, 1)->fieldStore().setField("Age", 32);
    manager.update(*manager.getById(UserType, 4));
    EXPECT_EQ(idsOf(manager.getDirtyEntities(UserType)), (QList<int>{1, 4}));
    first->fieldStore().setField("Name", "New");
    EXPECT_EQ(idsOf(manager.getDirtyEntities(UserType)), (QList<int>{1, 4})) << "new entities are not dirty";

    // Removing a loaded entity reports it deleted; removing a new one just drops it.
    manager.remove(*manager.getById(UserType, 4));
    manager.remove(*second);
    EXPECT_EQ(idsOf(manager.getDeletedEntities(UserType, nullptr)), (QList<int>{4}));
    EXPECT_EQ(manager.getNewEntities(UserType, nullptr), (QList<std::shared_ptr<orvane::db::Entity>>{first}));
    EXPECT_EQ(idsOf(manager.getDirtyEntities(UserType)), (QList<int>{1}));
    EXPECT_TRUE(manager.isRemoved(*manager.getById(UserType, 4, EntityQueryMethod::IncludeRemovedAndEnded)));

    // persist: a new object gets a temporary id, a server object enters as loaded.
    auto outside = makeEntity<User>(0);
    manager.persist(outside);
    EXPECT_LT(outside->getId(), 0);
    EXPECT_TRUE(manager.isNew(*outside));
    auto stored = makeEntity<User>(77);
    manager.persist(stored);
    EXPECT_FALSE(manager.isNew(*stored));
    EXPECT_EQ(manager.getById(UserType, 77), stored);

    // A new entity that receives its server id is found under it.
    first->setId(900);
    EXPECT_EQ(manager.getById(UserType, 900), first);

    User stranger;
    stranger.setId(555);
    EXPECT_THROW(manager.update(stranger), std::runtime_error);
}

TEST_F(EntityManagerTest, ComparisonManagerWidensDeletedAndNew)
{
    EntityManager edited;
    edited.loadData(sampleDataSet());
    EntityManager unedited;
    unedited.copyData(edited, false);
    unedited.persist(makeEntity<User>(50));
    edited.persist(makeEntity<User>(60));
    EXPECT_EQ(idsOf(edited.getDeletedEntities(UserType, &unedited)), (QList<int>{50}));
    EXPECT_EQ(idsOf(edited.getNewEntities(UserType, &unedited)), (QList<int>{60}));
}

TEST_F(EntityManagerTest, SignalsOncePerChangeAndNoneInMassChange)
{
    EntityManager manager;
    QSignalSpy added(&manager, &EntityManager::entityAdded);
    QSignalSpy removed(&manager, &EntityManager::entityRemoved);
    QSignalSpy updated(&manager, &EntityManager::entityUpdated);

    manager.loadData(sampleDataSet());
    EXPECT_EQ(added.count(), 9);
    auto user = manager.create(UserType);
    EXPECT_EQ(added.count(), 10);
    manager.update(*user);
    EXPECT_EQ(updated.count(), 1);
    manager.remove(*manager.getById(UserType, 1));
    manager.remove(*manager.getById(UserType, 1, EntityQueryMethod::IncludeRemovedAndEnded));
    EXPECT_EQ(removed.count(), 1) << "a second remove is no change";

    manager.beginMassChange();
    manager.beginMassChange();
    manager.create(UserType);
    manager.update(*user);
    manager.endMassChange();
    manager.remove(*user);
    manager.endMassChange();
    EXPECT_EQ(added.count(), 10);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(removed.count(), 1);

    manager.update(*manager.getById(UserType, 2));
    EXPECT_EQ(updated.count(), 2) << "signals are back after the outermost end";
    const int held = manager.getAll(UserType, EntityQueryMethod::IncludeRemovedAndEnded).size()
                     + manager.getAll(DepartmentType).size() + manager.getAll(CardType).size() + manager.getAll(GroupType).size();
    manager.clear();
    EXPECT_EQ(removed.count(), 1 + held);
}

TEST_F(EntityManagerTest, AddReplacesTheHeldObjectAndKeepsItsLinks)
{
    EntityManager manager;
    manager.loadData(sampleDataSet());
    QSignalSpy updated(&manager, &EntityManager::entityUpdated);
    auto fresh = makeEntity<Department>(10, {{"Name", "Sales and Marketing"}});
    manager.add(DepartmentType, fresh);
    EXPECT_EQ(manager.getById(DepartmentType, 10), fresh);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *fresh, Side::First)), (QList<int>{1, 2}));
    EXPECT_EQ(manager.getLinks(DepartmentUserType, *manager.getById(UserType, 1), Side::Second).value(0).first, fresh);
    EXPECT_THROW(manager.add(UserType, fresh), std::invalid_argument);
}

TEST_F(EntityManagerTest, RelationIdsResolveThroughRegisteredEndTypes)
{
    auto dataSet = sampleDataSet();
    // A card with the id of a user makes the id ambiguous for an unregistered relation type.
    dataSet->addEntities({{CardType, {makeEntity<Card>(1)}}});
    EntityManager manager;
    EXPECT_THROW(manager.loadData(dataSet), std::runtime_error);

    orvane::db::RelationEndTypes::add(DepartmentUserType, {DepartmentType}, {UserType});
    orvane::db::RelationEndTypes::add(GroupUserType, {GroupType}, {UserType});
    orvane::db::RelationEndTypes::add(CardUserType, {CardType}, {UserType});
    EntityManager registered;
    registered.loadData(dataSet);
    EXPECT_EQ(linkedIds(registered.getLinks(CardUserType, *registered.getById(UserType, 1), Side::Second)), (QList<int>{20}));
    EXPECT_EQ(registered.getRelationKeyMap().size(), 7);
}

TEST_F(EntityManagerTest, DataSetForPersistIsAFreshEmptySet)
{
    EntityManager manager;
    manager.loadData(sampleDataSet());
    const auto first = manager.getDataSetForPersist();
    const auto second = manager.getDataSetForPersist();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);
    EXPECT_NE(first->getToken(), second->getToken());
    EXPECT_TRUE(first->getEntities().isEmpty());
    EXPECT_TRUE(first->getRelations().isEmpty());
}

} // namespace

namespace {

TEST_F(EntityManagerTest, EntitiesKnowTheirServiceAndActThroughIt)
{
    auto first = std::make_shared<EntityManager>();
    first->loadData(sampleDataSet());
    auto user = first->getById(UserType, 1);
    EXPECT_EQ(user->getService(), first.get());

    // Active record: the entity's own operations reach the manager that holds it.
    user->remove();
    EXPECT_TRUE(user->isRemoved());
    EXPECT_EQ(idsOf(first->getDeletedEntities(UserType, nullptr)), (QList<int>{1}));

    // A second manager holding the same objects takes them over only as their owner.
    EntityManager second;
    second.add(UserType, first->getById(UserType, 2));
    EXPECT_EQ(first->getById(UserType, 2)->getService(), first.get());
    second.setAsOwnerOfEntities(true);
    EXPECT_EQ(first->getById(UserType, 2)->getService(), &second);

    // A manager that lets go of an entity leaves it without a service.
    auto kept = first->getById(UserType, 3);
    first->clear();
    EXPECT_EQ(kept->getService(), nullptr);
    EXPECT_THROW(kept->update(), std::logic_error);
    {
        EntityManager shortLived;
        shortLived.add(UserType, kept);
        EXPECT_EQ(kept->getService(), &shortLived);
    }
    EXPECT_EQ(kept->getService(), nullptr);
}

} // namespace
