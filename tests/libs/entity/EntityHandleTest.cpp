// Relation handles: their type numbers, and predicates put into their context over the links of
// an entity manager (fields of the linked entity and of the relation).
#include "libs/entity/ConstantPredicate.h"
#include "libs/entity/HandlePredicate.h"
#include "libs/entity/SubjectPredicate.h"
#include "libs/entity/ActivityCodeAssignmentReaderRelation.h"
#include "libs/entity/ActivityCodeAssignmentZoneRelation.h"
#include "libs/entity/AdminGroupRelation.h"
#include "libs/entity/Camera.h"
#include "libs/entity/CustomActivity.h"
#include "libs/entity/DefaultDepartmentResponsibleRelation.h"
#include "libs/entity/Department.h"
#include "libs/entity/Door.h"
#include "libs/entity/EmailLogEntryAutomatedReportRelation.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/OvertimeScheduleAffectedUserRelation.h"
#include "libs/entity/PatrolRoute.h"
#include "libs/entity/PatrolRouteTraversal.h"
#include "libs/entity/Reader.h"
#include "libs/entity/SurveillanceProfileCameraRelation.h"
#include "libs/entity/Truck_LPRChannel.h"
#include "libs/entity/Truck_TruckUsersRelation.h"
#include "libs/entity/User.h"
#include "libs/entity/UserCalendarEntriesRelation.h"
#include "libs/entity/UserLastLocationRelation.h"
#include "libs/entity/WorktimeProfileBalancePeriodRelation.h"
#include "libs/entity/WorktimeProfileShiftsRelation.h"
#include "libs/store/EntityManager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;
using common::ConstantPredicate;
using common::EntityQueryMethod;
using common::HandlePredicate;
using common::Predicate;
using common::RelationQueryMethod;
using common::SubjectPredicate;

namespace entity_handle_test {

struct HandleRow
{
    const char* name;
    db::HandleType actual;
    int expected;
};

// The relation type id plus one; negative when the handle's entities stand on the first end.
TEST(EntityHandleTest, HandleTypesFollowRelationTypeAndEnd)
{
    const HandleRow rows[] = {
        {"admin groups of an operator", db::AdminGroupRelation::AdminGroupsHandle::Type, 22},
        {"users of a department", db::DepartmentUserRelation::UsersHandle::Type, -48},
        {"routes of a reader", db::PatrolRouteReadersRelation::PatrolRoutesHandle::Type, -109},
        {"readers of a route", db::PatrolRouteReadersRelation::ReadersHandle::Type, 109},
        {"calendar entries", db::UserCalendarEntriesRelation::CalendarEntriesHandle::Type, 139},
        {"custom activities", db::UserCustomActivitiesRelation::CustomActivitiesHandle::Type, 141},
        {"user of a last location", db::UserLastLocationRelation::UserHandle::Type, 145},
        {"worktime corrections", db::UserWorktimeCorrectionsRelation::WorktimeCorrectionsHandle::Type, 148},
        {"shifts of a profile", db::WorktimeProfileShiftsRelation::ShiftsHandle::Type, 153},
        {"cameras of a door", db::DoorCameraRelation::CamerasHandle::Type, 161},
        {"surveillance profiles", db::SurveillanceProfileCameraRelation::ProfilesHandle::Type, -165},
        {"users of a vehicle", db::Truck_TruckUsersRelation::UsersHandle::Type, 215},
        {"activity codes of a reader", db::ActivityCodeAssignmentReaderRelation::ActivityCodesHandle::Type, -222},
        {"activity codes of a zone", db::ActivityCodeAssignmentZoneRelation::ActivityCodesHandle::Type, -223},
        {"e-mail log entries", db::EmailLogEntryAutomatedReportRelation::EmailLogEntriesHandle::Type, -300},
        {"balance periods", db::WorktimeProfileBalancePeriodRelation::BalancePeriodsHandle::Type, 343},
        {"overtime schedules of a user", db::OvertimeScheduleAffectedUserRelation::OvertimeSchedulesHandle::Type, -443},
        {"default responsible users", db::DefaultDepartmentResponsibleRelation::ResponsibleUsersHandle::Type, -559},
    };
    for (const HandleRow& row : rows)
        EXPECT_EQ(static_cast<int>(row.actual), row.expected) << row.name;

    EXPECT_EQ(HandlePredicate<db::DoorCameraRelation::CamerasHandle>::handleType(), 161);
    EXPECT_EQ(db::DepartmentUserRelation::UsersHandle::end, db::links::Side::First);
    EXPECT_EQ(db::handleTypeOf(db::RelationType(0), true), db::HandleType(-1)) << "never 0, whichever end";
}

class EntityHandleManagerTest : public ::testing::Test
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

    // A predicate moved into the context of handle H.
    template<class H>
    static HandlePredicate<H> inHandle(const Predicate& predicate)
    {
        return predicate.inContext(HandlePredicate<H>::handleType());
    }

    client::EntityManager manager;
};

struct CountRow
{
    const char* name;
    std::function<int()> count;
    int expected;
};

TEST_F(EntityHandleManagerTest, CountsOverHandlesSeeLinkedEntityAndRelationFields)
{
    // Door 1 has an inside camera (direction 1) and an outside one (-1); door 2 has none.
    auto door = make<db::Door>(1);
    auto bare = make<db::Door>(2);
    auto inside = std::make_shared<db::DoorCameraRelation>();
    inside->setDirection(1);
    auto outside = std::make_shared<db::DoorCameraRelation>();
    outside->setDirection(-1);
    door->addCamera(make<db::Camera>(11), inside);
    door->addCamera(make<db::Camera>(12), outside);

    // Department 20 holds users 1 and 2; user 2 was moved out (the relation ended).
    auto sales = make<db::Department>(20);
    auto anna = make<db::User>(1);
    auto bela = make<db::User>(2);
    sales->addUser(anna);
    auto ended = std::make_shared<db::DepartmentUserRelation>();
    ended->fieldStore().setField(QStringLiteral("HistoricValidTo"), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    sales->addUser(bela, ended);

    // Responsible users of levels 1 and 2.
    auto levelOne = std::make_shared<db::DepartmentResponsibleUserRelation>();
    levelOne->setApprovalLevel(1);
    auto levelTwo = std::make_shared<db::DepartmentResponsibleUserRelation>();
    levelTwo->setApprovalLevel(2);
    sales->addResponsibleUser(anna, levelOne);
    sales->addResponsibleUser(bela, levelTwo);

    // A reader with an LPR channel, a route with two traversals.
    auto reader = make<db::Reader>(30);
    reader->addLprChannel(make<db::Truck_LPRChannel>(31));
    auto route = make<db::PatrolRoute>(40);
    route->addTraversal(make<db::PatrolRouteTraversal>(41));
    route->addTraversal(make<db::PatrolRouteTraversal>(42));

    using Cameras = db::DoorCameraRelation::CamerasHandle;
    using Users = db::DepartmentUserRelation::UsersHandle;
    using Responsible = db::DepartmentResponsibleUserRelation::ResponsibleUsersHandle;
    const bool all = ConstantPredicate::All.getSqlConstValue().toBool();
    const auto userIs = [](int id) { return SubjectPredicate<db::User>(Predicate::Equal, db::User::Id, id); };
    const auto level = [](int value) {
        return Predicate(Predicate::Equal, db::DepartmentResponsibleUserRelation::ApprovalLevel, value);
    };

    const QList<CountRow> rows = {
        {"all cameras", [&] { return door->getCameraCount(HandlePredicate<Cameras>(all)); }, 2},
        {"inside cameras (relation field)",
         [&] { return door->getCameraCount(inHandle<Cameras>(Predicate(Predicate::Equal, db::DoorCameraRelation::Direction, 1))); }, 1},
        {"outside cameras of a door without any",
         [&] { return bare->getCameraCount(inHandle<Cameras>(Predicate(Predicate::Equal, db::DoorCameraRelation::Direction, -1))); }, 0},
        {"the department's current link to a user (entity field)",
         [&] { return sales->getUserCount(inHandle<Users>(userIs(1)), RelationQueryMethod::CurrentOnly, EntityQueryMethod::CurrentOnly); }, 1},
        {"an ended link is not current", [&] { return sales->getUserCount(inHandle<Users>(userIs(2))); }, 0},
        {"an ended link with ended relations",
         [&] { return sales->getUserCount(inHandle<Users>(userIs(2)), RelationQueryMethod::IncludeEnded); }, 1},
        {"responsible user of level 2", [&] { return sales->getResponsibleUserCount(inHandle<Responsible>(level(2))); }, 1},
        {"responsible user of level 3", [&] { return sales->getResponsibleUserCount(inHandle<Responsible>(level(3))); }, 0},
        {"level and user together",
         [&] { return sales->getResponsibleUserCount(inHandle<Responsible>(Predicate(Predicate::And, {level(1), userIs(2)}))); }, 0},
        {"LPR channels of a reader",
         [&] { return reader->getLprChannelCount(HandlePredicate<db::Truck_LPRChannelReadersRelation::LprChannelsHandle>(all)); }, 1},
        {"traversals of a route",
         [&] { return route->getTraversalCount(HandlePredicate<db::PatrolRouteTraversalsRelation::TraversalsHandle>(all)); }, 2},
        {"no traversal matches false",
         [&] { return route->getTraversalCount(HandlePredicate<db::PatrolRouteTraversalsRelation::TraversalsHandle>(false)); }, 0},
    };
    for (const CountRow& row : rows)
        EXPECT_EQ(row.count(), row.expected) << row.name;
}

TEST_F(EntityHandleManagerTest, OneAndManyOverAHandleReturnEntityAndRelation)
{
    auto reader = make<db::Reader>(30);
    auto north = make<db::PatrolRoute>(40);
    auto south = make<db::PatrolRoute>(41);
    north->addReader(reader);
    const auto southLink = std::make_shared<db::PatrolRouteReadersRelation>();
    south->addReader(reader, southLink);

    using Routes = db::PatrolRouteReadersRelation::PatrolRoutesHandle;
    const HandlePredicate<Routes> isSouth = Predicate(Predicate::Equal, db::PatrolRoute::Id, 41).inContext(HandlePredicate<Routes>::handleType());
    const auto found = reader->getOnePatrolRoute<1>(isSouth, RelationQueryMethod::CurrentOnly, EntityQueryMethod::CurrentOnly);
    EXPECT_EQ(found.first, south);
    EXPECT_EQ(found.second, southLink);
    EXPECT_EQ(reader->getOnePatrolRoute(Predicate(Predicate::Equal, db::PatrolRoute::Id, 99).inContext(-109)), nullptr);

    // A user's custom activities of one day and category, and their removal through the entity.
    auto user = make<db::User>(1);
    const QDate day(2025, 3, 4);
    const auto activity = [&](int id, const QDate& date, int category) {
        auto made = make<db::CustomActivity>(id);
        made->setDate(date);
        made->setCategory(category);
        user->addCustomActivitie(made);
        return made;
    };
    auto overtime = activity(50, day, 2);
    activity(51, day, 1);
    activity(52, day.addDays(1), 2);

    using Activities = db::UserCustomActivitiesRelation::CustomActivitiesHandle;
    const SubjectPredicate<db::CustomActivity> onDay(Predicate::Equal, db::CustomActivity::Date, day);
    const SubjectPredicate<db::CustomActivity> ofCategory(Predicate::Equal, db::CustomActivity::Category, 2);
    const HandlePredicate<Activities> overtimeOfDay = (onDay && ofCategory).inContext(HandlePredicate<Activities>::handleType());
    const auto matching = user->getManyCustomActivities<0>(overtimeOfDay, EntityQueryMethod::CurrentOnly);
    ASSERT_EQ(matching, (QList<std::shared_ptr<db::CustomActivity>>{overtime}));
    matching.first()->remove();
    EXPECT_TRUE(user->getManyCustomActivities<0>(overtimeOfDay, EntityQueryMethod::CurrentOnly).isEmpty());
    EXPECT_TRUE(overtime->isRemoved());
    EXPECT_EQ(user->getCustomActivitieCount(), 2);
}

} // namespace entity_handle_test
