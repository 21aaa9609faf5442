#include "tests/entity/ChangeTrackingTestSupport.h"

#include <functional>

using namespace changetest;

namespace {

struct EditScenario
{
    const char* name;
    std::function<void(ManagerPairTest&, EntityManager&)> edit;
    // Groups that must not be empty; every other group of the collected classes is empty.
    QMap<QString, QList<int>> entities;
    QMap<QString, QStringList> relations;
};

void PrintTo(const EditScenario& scenario, std::ostream* os)
{
    *os << scenario.name;
}

const QString monitorDoors = db::DoorsMonitorRelation::typeName;
const QString mapDoors = db::MapDoorRelation::typeName;
const QString profilePeriods = db::WorktimeProfileBalancePeriodRelation::typeName;

class ChangeSetScenarioTest : public ManagerPairTest, public ::testing::WithParamInterface<EditScenario>
{
protected:
    // A save step: every entity class, then every relation class, on one change set.
    std::shared_ptr<DataSet> save() const
    {
        auto dataSet = edited->getDataSetForPersist();
        edited->collectEntityChanges<db::MonitorProfile>(dataSet);
        edited->collectEntityChanges<db::Door>(dataSet);
        edited->collectEntityChanges<db::Map>(dataSet);
        edited->collectEntityChanges<db::WorktimeProfile>(dataSet);
        edited->collectEntityChanges<db::BalancePeriod>(dataSet);
        edited->diffRelationsWithOther<db::DoorsMonitorRelation>(dataSet);
        edited->diffRelationsWithOther<db::MapDoorRelation>(dataSet);
        edited->diffRelationsWithOther<db::WorktimeProfileBalancePeriodRelation>(dataSet);
        return dataSet;
    }
};

TEST_P(ChangeSetScenarioTest, GroupsHoldExactlyTheEdits)
{
    const EditScenario& scenario = GetParam();
    scenario.edit(*this, *edited);
    const auto dataSet = save();

    QStringList expectedTags;
    for (const QString& name : {db::MonitorProfile::typeName, db::Door::typeName, db::Map::typeName,
                                db::WorktimeProfile::typeName, db::BalancePeriod::typeName, monitorDoors, mapDoors,
                                profilePeriods})
        expectedTags += tagsOf(name);
    EXPECT_EQ(dataSet->getTags(), expectedTags) << "three groups per class, deleted, created, updated";

    for (const QString& tag : expectedTags) {
        if (dataSet->hasEntityGroup(tag))
            EXPECT_EQ(idsOf(dataSet->getEntityGroup(tag)), scenario.entities.value(tag)) << qPrintable(tag);
        else
            EXPECT_EQ(describe(dataSet->getRelationGroup(tag)), scenario.relations.value(tag)) << qPrintable(tag);
    }
    for (const QString& tag : scenario.entities.keys() + scenario.relations.keys())
        EXPECT_TRUE(expectedTags.contains(tag)) << "scenario names an unknown group " << qPrintable(tag);
}

using Fixture = ManagerPairTest;

const EditScenario editScenarios[] = {
    {"NothingEdited", [](Fixture&, EntityManager&) {}, {}, {}},
    {"CreateEntity", [](Fixture&, EntityManager& m) { m.create(db::MonitorProfile::TypeId); },
     {{DataSet::createdTag + "MonitorProfile", {-1}}}, {}},
    {"UpdateEntity", [](Fixture& f, EntityManager&) { f.get<db::MonitorProfile>(2)->setName("Gate"); },
     {{DataSet::updatedTag + "MonitorProfile", {2}}}, {}},
    {"CreatedAndRemovedEntityIsNoChange",
     [](Fixture&, EntityManager& m) { m.remove(*m.create(db::MonitorProfile::TypeId)); }, {}, {}},
    // The server deletes a door's relations with it: they are not reported.
    {"DeleteEntityWithItsRelations", [](Fixture& f, EntityManager& m) { m.remove(*f.get<db::Door>(11)); },
     {{DataSet::deletedTag + "Door", {11}}}, {}},
    // The changed relation goes with its door as the server holds it, unreported as well.
    {"DeleteEntityAfterChangingItsRelation",
     [](Fixture& f, EntityManager& m) {
         auto profile = f.get<db::MonitorProfile>(1);
         auto current = f.relationOf<db::DoorsMonitorRelation>(profile, 11);
         auto changed = std::static_pointer_cast<db::DoorsMonitorRelation>(current->clone());
         changed->setOrder(5);
         profile->replaceDoor(f.get<db::Door>(11), current, f.get<db::Door>(11), changed);
         m.remove(*f.get<db::Door>(11));
     },
     {{DataSet::deletedTag + "Door", {11}}}, {}},
    {"CreateRelation", [](Fixture& f, EntityManager&) { f.get<db::MonitorProfile>(2)->addDoor(f.get<db::Door>(10)); },
     {}, {{DataSet::createdTag + monitorDoors, {"2-10#0"}}}},
    {"DeleteRelation",
     [](Fixture& f, EntityManager&) { f.get<db::MonitorProfile>(1)->removeDoor(f.get<db::Door>(10)); }, {},
     {{DataSet::deletedTag + monitorDoors, {"1-10#100@1"}}}},
    {"ChangeRelationInPlace",
     [](Fixture& f, EntityManager&) {
         auto profile = f.get<db::MonitorProfile>(1);
         auto current = f.relationOf<db::DoorsMonitorRelation>(profile, 11);
         auto changed = std::static_pointer_cast<db::DoorsMonitorRelation>(current->clone());
         changed->setOrder(5);
         profile->replaceDoor(f.get<db::Door>(11), current, f.get<db::Door>(11), changed);
     },
     {}, {{DataSet::updatedTag + monitorDoors, {"1-11#101@5<1-11#101@2"}}}},
    // The door keeps its place in the relation and moves to another map: an update whose earlier
    // form is not a deletion.
    {"ReplaceRelationTowardsAnotherEntity",
     [](Fixture& f, EntityManager&) { f.get<db::Door>(10)->setOrReplaceMap(f.get<db::Map>(51)); }, {},
     {{DataSet::updatedTag + mapDoors, {"51-10#0<50-10#500"}}}},
    // The pairing removes the equal twins, the updated group still reports the replacement.
    {"ReplaceRelationByAnEqualOne",
     [](Fixture& f, EntityManager&) {
         auto profile = f.get<db::MonitorProfile>(1);
         auto current = f.relationOf<db::DoorsMonitorRelation>(profile, 10);
         profile->replaceDoor(f.get<db::Door>(10), current, f.get<db::Door>(10), current->clone());
     },
     {}, {{DataSet::updatedTag + monitorDoors, {"1-10#100@1<1-10#100@1"}}}},
    // Changed behind the manager's back: no update is recorded, so the diff finds the old form
    // deleted and the new one created; with the same keys they travel once, as updated.
    {"RelationChangedOutsideTheManager",
     [](Fixture& f, EntityManager&) {
         auto relation = f.relationOf<db::DoorsMonitorRelation>(f.get<db::MonitorProfile>(1), 10);
         relation->fieldStore().setField(QStringLiteral("Order"), 7);
     },
     {},
     {{DataSet::updatedTag + monitorDoors, {"1-10#100@7<1-10#100@1"}}}},
    {"WorktimeProfilePeriodsExchanged",
     [](Fixture& f, EntityManager&) {
         auto profile = f.get<db::WorktimeProfile>(30);
         profile->removeBalancePeriod(f.get<db::BalancePeriod>(40));
         profile->addBalancePeriod(f.get<db::BalancePeriod>(41));
     },
     {},
     {{DataSet::deletedTag + profilePeriods, {"30-40#300"}}, {DataSet::createdTag + profilePeriods, {"30-41#0"}}}},
    {"NewEntityWithALink",
     [](Fixture& f, EntityManager& m) {
         auto profile = std::static_pointer_cast<db::MonitorProfile>(m.create(db::MonitorProfile::TypeId));
         profile->addDoor(f.get<db::Door>(12));
     },
     {{DataSet::createdTag + "MonitorProfile", {-1}}}, {{DataSet::createdTag + monitorDoors, {"-1-12#0"}}}},
};

INSTANTIATE_TEST_SUITE_P(Edits, ChangeSetScenarioTest, ::testing::ValuesIn(editScenarios),
                         [](const ::testing::TestParamInfo<EditScenario>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
