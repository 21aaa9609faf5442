#include "libs/entity/AccessGroup.h"
#include "libs/entity/AccessGroupUserRelation.h"
#include "libs/entity/Card.h"
#include "libs/entity/Department.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorReaderRelation.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/Reader.h"
#include "libs/entity/User.h"
#include "libs/store/EntityManager.h"

#include <gtest/gtest.h>

using namespace orvane;
using common::EntityQueryMethod;
using common::Predicate;

class EntityLinkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db::ModelDescriptors::staticInit(); }

    template<class T>
    std::shared_ptr<T> make(int id)
    {
        auto entity = std::make_shared<T>();
        entity->setId(id);
        manager.add(T::TypeId, entity);
        return entity;
    }

    // The relations the manager holds between the two entities, in the relation's own order.
    template<class R>
    QList<std::shared_ptr<db::Relation>> held(const std::shared_ptr<db::Entity>& first,
                                              const std::shared_ptr<db::Entity>& second) const
    {
        return manager.findRelation(static_cast<int>(R::TypeId), first, second);
    }

    client::EntityManager manager;
};

TEST_F(EntityLinkTest, ToOneLinkIsSetReplacedAndCleared)
{
    auto user = make<db::User>(1);
    auto staff = make<db::AccessGroup>(10);
    auto guests = make<db::AccessGroup>(11);
    ASSERT_EQ(user->getService(), &manager);

    EXPECT_EQ(user->getAccessGroup(), nullptr);
    user->setOrReplaceAccessGroup(staff);
    EXPECT_EQ(user->getAccessGroup(), staff);
    EXPECT_EQ(user->getAccessGroupCount(), 1);
    EXPECT_EQ(held<db::AccessGroupUserRelation>(staff, user).size(), 1) << "the group is the relation's first entity";
    EXPECT_EQ(staff->getUsers(), (QList<std::shared_ptr<db::User>>{user}));

    const auto relation = std::make_shared<db::AccessGroupUserRelation>();
    const auto returned = user->setOrReplaceAccessGroup(guests, relation);
    EXPECT_EQ(returned, relation);
    EXPECT_EQ(user->getAccessGroup(), guests);
    const auto pair = user->getAccessGroup<1>();
    EXPECT_EQ(pair.first, guests);
    EXPECT_EQ(pair.second, relation);
    EXPECT_EQ(user->getAccessGroupCount(), 1);
    EXPECT_TRUE(staff->getUsers().isEmpty());
    EXPECT_EQ(guests->getUserCount(), 1);

    EXPECT_EQ(user->clearAccessGroup(), 1);
    EXPECT_EQ(user->getAccessGroup(), nullptr);
    EXPECT_EQ(guests->getUserCount(), 0);
}

TEST_F(EntityLinkTest, ToManyLinkAddsRemovesAndCounts)
{
    auto door = make<db::Door>(4);
    auto in = make<db::Reader>(31);
    auto out = make<db::Reader>(32);

    auto inLink = std::make_shared<db::DoorReaderRelation>();
    inLink->setDirection(1);
    door->addReader(in, inLink);
    auto outLink = door->addReader(out);
    ASSERT_NE(outLink, nullptr) << "a new relation of the link's class";
    outLink->setDirection(-1);

    EXPECT_EQ(door->getReaderCount(), 2);
    EXPECT_EQ(in->getDoor(), door);
    EXPECT_EQ(in->getDoor<1>().second, inLink);
    QList<std::shared_ptr<db::Reader>> readers = door->getReaders();
    EXPECT_EQ(QSet<std::shared_ptr<db::Reader>>(readers.begin(), readers.end()),
              (QSet<std::shared_ptr<db::Reader>>{in, out}));

    // A predicate on the relation's field picks the out reader.
    const Predicate outgoing(Predicate::Equal, db::DoorReaderRelation::Direction, -1);
    const auto many = door->getManyReaders<1>(outgoing);
    ASSERT_EQ(many.size(), 1);
    EXPECT_EQ(many.first().first, out);
    EXPECT_EQ(many.first().second, outLink);
    EXPECT_EQ(door->getOneReader(outgoing), out);
    EXPECT_EQ(door->getReaderCount(outgoing), 1);

    EXPECT_EQ(door->removeReader(in), 1);
    EXPECT_EQ(door->getReaderCount(), 1);
    EXPECT_EQ(in->getDoor(), nullptr);
    EXPECT_TRUE(held<db::DoorReaderRelation>(door, in).isEmpty());
    EXPECT_EQ(held<db::DoorReaderRelation>(door, out).size(), 1);

    EXPECT_EQ(door->clearReaders(), 1);
    EXPECT_EQ(door->getReaderCount(), 0);
    EXPECT_EQ(out->getDoorCount(), 0);
}

TEST_F(EntityLinkTest, ReplaceSwapsRelationObjectOrEntity)
{
    auto user = make<db::User>(1);
    auto sales = make<db::Department>(20);
    auto support = make<db::Department>(21);

    const auto first = std::make_shared<db::DepartmentUserRelation>();
    sales->addUser(user, first);
    ASSERT_EQ(user->getDepartment(), sales);

    // Same department, new relation object: the held relation is replaced.
    const auto edited = std::make_shared<db::DepartmentUserRelation>(*first);
    edited->setValidTo(QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    user->replaceDepartment(sales, first, sales, edited);
    const auto current = user->getDepartment<1>();
    EXPECT_EQ(current.first, sales);
    EXPECT_EQ(current.second, edited);
    EXPECT_EQ(held<db::DepartmentUserRelation>(user, sales), (QList<std::shared_ptr<db::Relation>>{edited}));

    // Another department: the old link goes, the new one comes.
    const auto moved = std::make_shared<db::DepartmentUserRelation>();
    user->replaceDepartment(sales, edited, support, moved);
    EXPECT_EQ(user->getDepartment(), support);
    EXPECT_EQ(user->getDepartmentCount(), 1);
    EXPECT_EQ(sales->getUserCount(), 0);
    EXPECT_EQ(support->getUsers<1>().value(0).second, moved);
}

TEST_F(EntityLinkTest, LinksFollowRemovedEntities)
{
    auto card = make<db::Card>(90);
    auto user = make<db::User>(1);
    card->setOrReplaceUser(user);
    EXPECT_EQ(user->getCardCount(), 1);
    card->remove();
    EXPECT_TRUE(card->isRemoved());
    EXPECT_EQ(user->getCardCount(), 0);
    EXPECT_EQ(user->getAllCards().size(), user->getCards(common::RelationQueryMethod::IncludeEnded,
                                                          EntityQueryMethod::IncludeRemovedAndEnded).size());
}

// The door a reader last belonged to: the current one, else the one whose relation ended last.
TEST_F(EntityLinkTest, MostRecentLinkPrefersCurrentThenLatestEnded)
{
    auto reader = make<db::Reader>(31);
    auto hall = make<db::Door>(4);
    auto gate = make<db::Door>(5);
    auto yard = make<db::Door>(6);
    EXPECT_EQ(reader->getMostRecentDoor(), nullptr);

    const auto endedOn = [](int day) { return QVariant(QDateTime(QDate(2024, 5, day), QTime(12, 0), Qt::UTC)); };
    auto hallLink = hall->addReader(reader);
    hallLink->fieldStore().setField(QStringLiteral("HistoricValidTo"), endedOn(20));
    auto gateLink = gate->addReader(reader);
    gateLink->fieldStore().setField(QStringLiteral("HistoricValidTo"), endedOn(3));
    EXPECT_EQ(reader->getDoor(), nullptr) << "both relations have ended";
    const auto latest = reader->getMostRecentDoor<1>();
    EXPECT_EQ(latest.first, hall);
    EXPECT_EQ(latest.second, hallLink);

    yard->addReader(reader);
    EXPECT_EQ(reader->getMostRecentDoor(), yard);
}
