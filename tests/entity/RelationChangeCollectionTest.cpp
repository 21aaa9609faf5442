#include "tests/entity/ChangeTrackingTestSupport.h"

#include "libs/entity/Department.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/User.h"

#include <QDateTime>

#include <stdexcept>

using namespace changetest;
using orvane::client::RelationEntry;
using Side = orvane::common::IEntityService::Side;

namespace {

class RelationChangeCollectionTest : public ManagerPairTest
{
protected:
    template<class R>
    QStringList group(const std::shared_ptr<DataSet>& dataSet, const QString& tag) const
    {
        return describe(dataSet->getRelationGroup(tag + R::typeName));
    }

    template<class R>
    static QStringList describeEntries(const QList<RelationEntry<R>>& entries)
    {
        QStringList texts;
        for (const auto& entry : entries)
            texts.append(describe(entry.toRelationWithKeys()));
        return texts;
    }
};

TEST_F(RelationChangeCollectionTest, WithoutAnotherManagerNothingIsListedOrAdded)
{
    EntityManager lone;
    lone.loadData(sampleDataSet());
    auto dataSet = lone.getDataSetForPersist();
    const auto expectMissing = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "There is no other EntityManager!");
        }
    };
    expectMissing([&] { lone.diffRelationsWithOther<db::DoorsMonitorRelation>(dataSet); });
    expectMissing([&] { lone.relationsOfType<db::DoorsMonitorRelation>(); });
    expectMissing([&] { lone.relationsOfTypeFromManager<db::DoorsMonitorRelation>(); });
    EXPECT_TRUE(dataSet->getTags().isEmpty()) << "the change set stays as it was";

    // Entity changes need no paired manager.
    lone.collectEntityChanges<db::MonitorProfile>(dataSet);
    EXPECT_EQ(dataSet->getTags(), tagsOf(QStringLiteral("MonitorProfile")));
    // A given manager stands in for a missing otherManager.
    EXPECT_TRUE(lone.relationsOfType<db::DoorsMonitorRelation>(&lone).isEmpty());
}

TEST_F(RelationChangeCollectionTest, TagsAreTheBaseTagsFollowedByTheClassName)
{
    auto dataSet = edited->getDataSetForPersist();
    edited->collectEntityChanges<db::MonitorProfile>(dataSet);
    edited->diffRelationsWithOther<db::DoorsMonitorRelation>(dataSet);
    EXPECT_EQ(dataSet->getTags(),
              (QStringList{DataSet::deletedTag + "MonitorProfile", DataSet::createdTag + "MonitorProfile",
                           DataSet::updatedTag + "MonitorProfile", DataSet::deletedTag + "DoorsMonitorRelation",
                           DataSet::createdTag + "DoorsMonitorRelation", DataSet::updatedTag + "DoorsMonitorRelation"}));
}

TEST_F(RelationChangeCollectionTest, EqualRecordsCollapseAndHeldTwiceIsStillUnchanged)
{
    auto profile = get<db::MonitorProfile>(1);
    // A second copy of a loaded relation pairs away with it, however often it is held.
    profile->addDoor(get<db::Door>(10), relationOf<db::DoorsMonitorRelation>(profile, 10)->clone());
    // Two new equal relations between the same entities make one record.
    get<db::MonitorProfile>(2)->addDoor(get<db::Door>(10));
    get<db::MonitorProfile>(2)->addDoor(get<db::Door>(10));
    ASSERT_EQ(edited->relationsOfType<db::DoorsMonitorRelation>().size(), 6) << "every object differs from the copy";

    auto dataSet = edited->getDataSetForPersist();
    edited->diffRelationsWithOther<db::DoorsMonitorRelation>(dataSet);
    EXPECT_TRUE(group<db::DoorsMonitorRelation>(dataSet, DataSet::deletedTag).isEmpty());
    EXPECT_EQ(group<db::DoorsMonitorRelation>(dataSet, DataSet::createdTag), QStringList{"2-10#0"});
    EXPECT_TRUE(group<db::DoorsMonitorRelation>(dataSet, DataSet::updatedTag).isEmpty());
}

// The earlier form of an updated relation is withheld from the deleted group only when it matches
// in both ids: the unedited manager's relation on another map shares the second id and the
// relation values with it, and its removal must reach the server.
TEST_F(RelationChangeCollectionTest, WithheldDeletionMatchesTheFirstIdToo)
{
    const auto roof = [] { return DataSet::EntityMap{{db::Map::TypeId, {makeEntity<db::Map>(52, "Roof")}}}; };
    auto withRoof = sampleDataSet();
    withRoof->addEntities(roof());
    load(withRoof);
    // Only the unedited side holds door 10 on map 51 as well.
    auto withExtra = sampleDataSet();
    withExtra->addEntities(roof());
    DataSet::RelationMap extra;
    extra[db::MapDoorRelation::TypeId] = {makeRelation<db::MapDoorRelation>(500, 51, 10)};
    withExtra->addRelations(extra);
    unedited->clear();
    unedited->loadData(withExtra);
    ASSERT_EQ(unedited->getLinkCount(db::MapDoorRelation::TypeId, *unedited->findEntity(db::Door::TypeId, 10),
                                     Side::Second),
              2);

    get<db::Door>(10)->setOrReplaceMap(get<db::Map>(52));
    auto dataSet = edited->getDataSetForPersist();
    edited->diffRelationsWithOther<db::MapDoorRelation>(dataSet);
    EXPECT_EQ(group<db::MapDoorRelation>(dataSet, DataSet::updatedTag), QStringList{"52-10#0<50-10#500"});
    EXPECT_EQ(group<db::MapDoorRelation>(dataSet, DataSet::deletedTag), QStringList{"51-10#500"});
    EXPECT_TRUE(group<db::MapDoorRelation>(dataSet, DataSet::createdTag).isEmpty());
}

// Two members of one department get the same new validity: the two new relations are equal and
// share the second id, yet each update keeps its own earlier form and nothing reads as deleted.
TEST_F(RelationChangeCollectionTest, EqualUpdatesOfTwoMembersOfOneDepartmentStayApart)
{
    auto members = std::make_shared<DataSet>();
    DataSet::EntityMap entities;
    entities[db::User::TypeId] = {makeEntity<db::User>(1), makeEntity<db::User>(2)};
    entities[db::Department::TypeId] = {makeEntity<db::Department>(20, "Works")};
    members->addEntities(entities);
    DataSet::RelationMap relations;
    relations[db::DepartmentUserRelation::TypeId] = {makeRelation<db::DepartmentUserRelation>(100, 1, 20),
                                                     makeRelation<db::DepartmentUserRelation>(101, 2, 20)};
    members->addRelations(relations);
    load(members);

    const QDateTime from(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    for (int userId : {1, 2}) {
        auto user = get<db::User>(userId);
        auto moved = std::make_shared<db::DepartmentUserRelation>();
        moved->setValidFrom(from);
        user->replaceDepartment(get<db::Department>(20), relationOf<db::DepartmentUserRelation>(user, 20),
                                get<db::Department>(20), moved);
    }
    ASSERT_EQ(edited->getUpdatedRelations().size(), 2);

    auto dataSet = edited->getDataSetForPersist();
    edited->diffRelationsWithOther<db::DepartmentUserRelation>(dataSet);
    EXPECT_EQ(group<db::DepartmentUserRelation>(dataSet, DataSet::updatedTag),
              (QStringList{"1-20#0<1-20#100", "2-20#0<2-20#101"}));
    EXPECT_TRUE(group<db::DepartmentUserRelation>(dataSet, DataSet::deletedTag).isEmpty());
    EXPECT_TRUE(group<db::DepartmentUserRelation>(dataSet, DataSet::createdTag).isEmpty());
}

TEST_F(RelationChangeCollectionTest, ListingComparesWithTheGivenOrTheLinkedManager)
{
    // The copies hold other objects, so every relation is listed by both templates.
    EXPECT_EQ(describeEntries(edited->relationsOfType<db::DoorsMonitorRelation>()).size(), 3);
    EXPECT_EQ(describeEntries(edited->relationsOfTypeFromManager<db::DoorsMonitorRelation>()).size(), 3);

    // The same objects and relations recorded with the same keys: nothing.
    EXPECT_TRUE(edited->relationsOfType<db::DoorsMonitorRelation>(edited.get()).isEmpty());
    EXPECT_TRUE(edited->relationsOfTypeFromManager<db::DoorsMonitorRelation>(edited.get()).isEmpty());

    // A type the walked manager does not index.
    EXPECT_TRUE(edited->relationsOfType<DoorPairRelation>().isEmpty());

    // Held here only / there only.
    get<db::MonitorProfile>(2)->addDoor(get<db::Door>(11));
    get<db::MonitorProfile>(1)->removeDoor(get<db::Door>(10));
    EntityManager empty;
    QStringList here = describeEntries(edited->relationsOfType<db::DoorsMonitorRelation>(&empty));
    here.sort();
    EXPECT_EQ(here, (QStringList{"1-11#101@2", "2-11#0", "2-12#102@1"}));
    EXPECT_TRUE(edited->relationsOfTypeFromManager<db::DoorsMonitorRelation>(&empty).isEmpty());
    QStringList there = describeEntries(empty.relationsOfTypeFromManager<db::DoorsMonitorRelation>(edited.get()));
    there.sort();
    EXPECT_EQ(there, here) << "the reverse call lists the other manager's relations";
}

TEST_F(RelationChangeCollectionTest, ListingFollowsTheRecordedOrderAndTheClasses)
{
    auto door10 = get<db::Door>(10);
    auto door11 = get<db::Door>(11);
    // Between two doors: indexed under both orders, listed once in its recorded order.
    edited->addLink(DoorPairRelation::TypeId, *door11, Side::First, door10, std::make_shared<DoorPairRelation>());
    EntityManager empty;
    const auto sameType = edited->relationsOfType<DoorPairRelation>(&empty);
    ASSERT_EQ(sameType.size(), 1);
    EXPECT_EQ(sameType.first().first, door11);
    EXPECT_EQ(sameType.first().second, door10);

    // A monitor relation whose first entity is no monitor profile is not listed.
    edited->addLink(db::DoorsMonitorRelation::TypeId, *door10, Side::First, door11);
    EXPECT_EQ(edited->relationsOfType<db::DoorsMonitorRelation>(&empty).size(), 3);

    // An equal relation recorded with its keys the other way round is listed.
    EntityManager reversed;
    reversed.add(db::Door::TypeId, door10);
    reversed.add(db::Door::TypeId, door11);
    reversed.addLink(DoorPairRelation::TypeId, *door10, Side::First, door11,
                     sameType.first().relation->clone());
    EXPECT_EQ(edited->relationsOfType<DoorPairRelation>(&reversed).size(), 1);
    EntityManager same;
    same.add(db::Door::TypeId, door10);
    same.add(db::Door::TypeId, door11);
    same.addLink(DoorPairRelation::TypeId, *door11, Side::First, door10, sameType.first().relation);
    EXPECT_TRUE(edited->relationsOfType<DoorPairRelation>(&same).isEmpty())
        << "same objects, same keys, equal relation";
}

} // namespace
