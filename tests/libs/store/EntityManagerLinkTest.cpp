#include "libs/entity/HandlePredicate.h"
#include "libs/store/EntityManager.h"
#include "tests/libs/store/StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace storetest;
using orvane::client::EntityManager;
using orvane::common::EntityQueryMethod;
using orvane::common::Predicate;
using orvane::common::RelationQueryMethod;
using Side = orvane::common::IEntityService::Side;

namespace {

class EntityManagerLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTypes();
        manager.loadData(sampleDataSet());
        sales = manager.getById(DepartmentType, 10);
        works = manager.getById(DepartmentType, 11);
        group = manager.getById(GroupType, 30);
    }
    std::shared_ptr<orvane::db::Entity> user(int id) const
    {
        return manager.getById(UserType, id, EntityQueryMethod::IncludeRemovedAndEnded);
    }
    // Both sides of every held relation agree with the index in both orders.
    void expectConsistent() const
    {
        const auto& keys = manager.getRelationKeyMap();
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
            const int type = static_cast<int>(it.key()->getType());
            EXPECT_TRUE(manager.findRelation(type, it.value().first, it.value().second).contains(it.key()));
            EXPECT_TRUE(manager.findRelation(type, it.value().second, it.value().first).contains(it.key()));
        }
        int indexed = 0;
        for (const auto& byFirst : manager.getRelationIndex())
            for (const auto& bySecond : byFirst)
                for (const auto& list : bySecond)
                    indexed += list.size();
        EXPECT_EQ(indexed, 2 * keys.size()) << "each relation under both orders";
    }

    EntityManager manager;
    std::shared_ptr<orvane::db::Entity> sales, works, group;
};

TEST_F(EntityManagerLinkTest, LinksFromBothSides)
{
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *sales, Side::First)), (QList<int>{1, 2}));
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *user(3), Side::Second)), (QList<int>{11}));
    EXPECT_TRUE(manager.getLinks(DepartmentUserType, *user(3), Side::First).isEmpty()) << "the side matters";
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *group, Side::First), 3);
    expectConsistent();
}

TEST_F(EntityManagerLinkTest, LinkPredicatesSeeEntityAndRelationFields)
{
    struct UsersHandle
    {
    };
    using Handle = orvane::common::HandlePredicate<UsersHandle>;
    const Handle byName = Predicate(Predicate::Equal, Name, "Cili").inContext(13);
    EXPECT_EQ(linkedIds(manager.getLinks(GroupUserType, *group, Side::First, byName)), (QList<int>{3}));
    const Handle byLevel = Predicate(Predicate::Equal, Level, 2).inContext(13);
    EXPECT_EQ(linkedIds(manager.getLinks(GroupUserType, *group, Side::First, byLevel)), (QList<int>{2}));
    const Handle byId = Predicate(Predicate::Equal, Id, 1).inContext(13);
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *group, Side::First, byId), 1) << "Id is the linked entity's id";

    // Ended relations and removed entities answer only method 0.
    manager.getLinks(GroupUserType, *group, Side::First, byLevel).first().second->fieldStore().setField(
        "HistoricValidTo", QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *group, Side::First), 2);
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *group, Side::First, orvane::common::ConstantPredicate::All,
                                   RelationQueryMethod::IncludeEnded),
              3);
}

TEST_F(EntityManagerLinkTest, AddRemoveClearKeepBothSidesConsistent)
{
    auto relation = manager.addLink(DepartmentUserType, *works, Side::First, user(4));
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->getType(), DepartmentUserType) << "a default relation of the type";
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *works, Side::First)), (QList<int>{3, 4}));
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *user(4), Side::Second)), (QList<int>{11}));
    EXPECT_EQ(manager.getRelationKeys(relation).first, works);
    EXPECT_THROW(manager.addLink(DepartmentUserType, *sales, Side::First, user(4), relation), std::invalid_argument);
    EXPECT_THROW(manager.addLink(DepartmentUserType, *sales, Side::First, user(4), std::make_shared<GroupUser>()),
                 std::invalid_argument);
    expectConsistent();

    // A linked entity the manager does not hold yet is taken in as new.
    auto newcomer = makeEntity<User>(0);
    manager.addLink(GroupUserType, *group, Side::First, newcomer);
    EXPECT_TRUE(manager.isNew(*newcomer));
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *group, Side::First), 4);

    EXPECT_EQ(manager.removeLink(DepartmentUserType, *user(1), Side::Second, *sales), 1);
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *sales, Side::First)), (QList<int>{2}));
    EXPECT_EQ(manager.removeLink(DepartmentUserType, *user(1), Side::Second, *sales), 0);
    expectConsistent();

    EXPECT_EQ(manager.clearLinks(GroupUserType, *group, Side::First), 4);
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *user(2), Side::Second), 0);
    EXPECT_FALSE(manager.removeRelation(relation) && manager.removeRelation(relation)) << "second removal finds nothing";
    EXPECT_EQ(manager.getLinkCount(DepartmentUserType, *works, Side::First), 1);
    expectConsistent();
}

TEST_F(EntityManagerLinkTest, ReplacingALoadedLinkIsRecordedAsAnUpdate)
{
    // User 1 moves from Sales to Works: the user is the second entity and stays.
    const auto before = manager.getLinks(DepartmentUserType, *user(1), Side::Second).first().second;
    auto moved = manager.setOrReplaceLink(DepartmentUserType, *user(1), Side::Second, works);
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *user(1), Side::Second)), (QList<int>{11}));
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *sales, Side::First)), (QList<int>{2}));
    ASSERT_EQ(manager.getUpdatedRelations().size(), 1);
    const auto entry = manager.getUpdatedRelations().constBegin();
    EXPECT_EQ(entry.key().relation, moved);
    EXPECT_EQ(entry.key().firstId, 11);
    EXPECT_EQ(entry.value().relation, before);
    EXPECT_EQ(entry.value().firstId, 10);
    EXPECT_EQ(entry.value().secondId, 1);

    // A second move keeps the earliest form.
    auto again = manager.setOrReplaceLink(DepartmentUserType, *user(1), Side::Second, sales);
    ASSERT_EQ(manager.getUpdatedRelations().size(), 1);
    EXPECT_EQ(manager.getUpdatedRelations().constBegin().key().relation, again);
    EXPECT_EQ(manager.getUpdatedRelations().constBegin().value().relation, before);

    // Removing the moved relation forgets the update, so the earlier form reads as deleted.
    manager.removeRelation(again);
    EXPECT_TRUE(manager.getUpdatedRelations().isEmpty());
    expectConsistent();
}

TEST_F(EntityManagerLinkTest, ReplaceRelationAndLinksMadeHere)
{
    auto card = manager.getById(CardType, 20);
    const auto loaded = manager.getLinks(CardUserType, *card, Side::First).first().second;
    auto changed = std::make_shared<CardUser>();
    changed->fieldStore().setField("Level", 5);
    manager.replaceRelation(loaded, changed);
    EXPECT_EQ(manager.getLinks(CardUserType, *card, Side::First).first().second, changed);
    ASSERT_EQ(manager.getUpdatedRelations().size(), 1);
    EXPECT_EQ(manager.getUpdatedRelations().constBegin().value().relation, loaded);
    EXPECT_THROW(manager.replaceRelation(loaded, changed), std::runtime_error) << "no longer held";

    // A link added here and then replaced is still just created: no update is recorded.
    auto fresh = manager.addLink(CardUserType, *manager.getById(CardType, 21), Side::First, user(2));
    manager.replaceRelation(fresh, std::make_shared<CardUser>());
    EXPECT_EQ(manager.getUpdatedRelations().size(), 1);

    // Replacing a first-side link to another second entity is a removal and a creation.
    manager.setOrReplaceLink(CardUserType, *card, Side::First, user(3));
    EXPECT_EQ(linkedIds(manager.getLinks(CardUserType, *card, Side::First)), (QList<int>{3}));
    EXPECT_TRUE(manager.getUpdatedRelations().isEmpty());
    expectConsistent();
}

TEST_F(EntityManagerLinkTest, RemovingAnEntityTakesItsRelationsUnreported)
{
    manager.addLink(DepartmentUserType, *works, Side::First, user(1));
    manager.remove(*user(1));
    EXPECT_EQ(linkedIds(manager.getLinks(DepartmentUserType, *sales, Side::First)), (QList<int>{2}));
    EXPECT_EQ(manager.getLinkCount(GroupUserType, *group, Side::First), 2);
    // Loaded relations of the removed user: department 10, group 30, card 20; the one added here is not recorded.
    EXPECT_EQ(manager.getUnreportedRemovals().size(), 3);
    for (const auto& key : manager.getUnreportedRemovals())
        EXPECT_TRUE(key.firstId == 1 || key.secondId == 1);
    expectConsistent();
}

TEST(InMemoryBaseRelationTest, KeyEqualityComparesBothIdsAndTheRelation)
{
    registerTypes();
    using Key = EntityManager::InMemoryBaseRelation;
    auto a = std::make_shared<DepartmentUser>();
    auto b = std::make_shared<DepartmentUser>();
    auto c = std::make_shared<DepartmentUser>();
    c->fieldStore().setField("Level", 1);
    EXPECT_EQ((Key{1, 5, a}), (Key{1, 5, b})) << "equal relations, same ids";
    EXPECT_EQ(qHash(Key{1, 5, a}, 7), qHash(Key{1, 5, b}, 7));
    EXPECT_NE((Key{1, 5, a}), (Key{2, 5, b})) << "equal relations of two first entities";
    EXPECT_NE((Key{1, 5, a}), (Key{1, 6, a}));
    EXPECT_NE((Key{1, 5, a}), (Key{1, 5, c}));
    QHash<Key, Key> table;
    table.insert(Key{1, 5, a}, Key{9, 5, c});
    table.insert(Key{2, 5, b}, Key{8, 5, c});
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table.value(Key{1, 5, b}).firstId, 9);
    EXPECT_FALSE(table.contains(Key{3, 5, b}));
}

} // namespace
