// The value constructors of relation classes: each fills its fields in argument order, keeps the
// class's identity, survives cloning, and is the only extra form the class accepts.
#include "libs/entity/ACUAntiPassbackAreaReadersRelation.h"
#include "libs/entity/ACUHeadcountAreaReadersRelation.h"
#include "libs/entity/AccessGroupUserRelation.h"
#include "libs/entity/AdminGroup.h"
#include "libs/entity/AdminGroupRelation.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/BalancePeriodCorrectionsRelation.h"
#include "libs/entity/BalancePeriodDayOffLimitCorrectionsRelation.h"
#include "libs/entity/DayOffTypeUserRelation.h"
#include "libs/entity/DoorProfileDoorRelation.h"
#include "libs/entity/DoorsMonitorRelation.h"
#include "libs/entity/ManagedCompanyReadersRelation.h"
#include "libs/entity/ManagedCompanyZonesRelation.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/PatrolRouteReadersRelation.h"
#include "libs/entity/SurveillanceProfileCameraRelation.h"
#include "libs/entity/WorkRoleDefaultRequirementRelation.h"
#include "libs/entity/WorktimeWebConfigAllowedDayOffsRelation.h"
#include "libs/entity/WorktimeWebConfigCustomActivityCodesRelation.h"
#include "libs/store/EntityManager.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace relation_values_test {

using namespace orvane;

// Only the stated forms exist, they are explicit, and copying still copies.
static_assert(!std::is_constructible_v<db::AccessGroupUserRelation, int>);
static_assert(!std::is_constructible_v<db::SurveillanceProfileCameraRelation, int, int>);
static_assert(!std::is_constructible_v<db::DoorProfileDoorRelation, QDateTime>);
static_assert(std::is_constructible_v<db::SurveillanceProfileCameraRelation, int>);
static_assert(!std::is_convertible_v<int, db::SurveillanceProfileCameraRelation>);
static_assert(std::is_copy_constructible_v<db::PatrolRouteReadersRelation>);

using Expected = std::vector<std::pair<const char*, QVariant>>;

struct ValuesCase
{
    const char* name;
    std::function<std::shared_ptr<db::Relation>()> build;
    std::function<std::shared_ptr<db::Relation>()> buildDefault;
    db::RelationType type;
    Expected fields;
};

template<class R, class... Values>
ValuesCase valuesCase(const char* name, Expected fields, Values... values)
{
    return {name, [=] { return std::make_shared<R>(values...); }, [] { return std::make_shared<R>(); }, R::TypeId,
            std::move(fields)};
}

const QDateTime from(QDate(2024, 5, 6), QTime(8, 0));
const QDateTime to(QDate(2024, 9, 30), QTime(17, 30));

TEST(RelationValues, EachFormFillsItsFieldsInOrder)
{
    const ValuesCase cases[] = {
        valuesCase<db::DoorProfileDoorRelation>("door profile door", {{"ValidFrom", from}, {"ValidTo", to}}, from, to),
        valuesCase<db::SurveillanceProfileCameraRelation>("surveillance cell", {{"Cell", 3}}, 3),
        valuesCase<db::DayOffTypeUserRelation>(
            "day-off allowance",
            {{"Year", 2024}, {"YearLimit", -1}, {"CarriedOverDays", 4}, {"CarriedOverHours", 6}}, 2024, -1, 4, 6),
        valuesCase<db::WorktimeWebConfigCustomActivityCodesRelation>("custom activity code",
                                                                     {{"Order", 2}, {"BossOnly", false}}, 2, false),
        valuesCase<db::WorktimeWebConfigAllowedDayOffsRelation>(
            "allowed day-off", {{"Order", 1}, {"BossOnly", true}, {"Value", 0}}, 1, true, 0),
        valuesCase<db::ACUAntiPassbackAreaReadersRelation>("anti-passback reader out", {{"Direction", -1}}, -1),
        valuesCase<db::ACUHeadcountAreaReadersRelation>("headcount reader in", {{"Direction", 1}}, 1),
        valuesCase<db::PatrolRouteReadersRelation>(
            "patrol checkpoint",
            {{"HistoricValidFrom", from}, {"HistoricValidTo", to}, {"Order", 0}, {"TimeLimit", 5}}, from, to, 0, 5),
        valuesCase<db::ManagedCompanyReadersRelation>("company reader", {{"AccessLevel", 3}}, 3),
        valuesCase<db::ManagedCompanyZonesRelation>("company zone", {{"AccessLevel", 1}}, 1),
        valuesCase<db::WorkRoleDefaultRequirementRelation>("role weekdays", {{"Weekdays", 0x15}}, 0x15),
        valuesCase<db::BalancePeriodCorrectionsRelation>("period correction", {{"Origination", 1}}, 1),
        valuesCase<db::BalancePeriodDayOffLimitCorrectionsRelation>("period limit correction",
                                                                    {{"Origination", 1}}, 1),
        valuesCase<db::AdminGroupRelation>(
            "operator group",
            {{"HistoricValidFrom", from}, {"HistoricValidTo", QDateTime()}, {"IsSuspended", true}}, from,
            QDateTime(), true),
        valuesCase<db::DoorsMonitorRelation>("monitored door",
                                             {{"Order", 4}, {"IsPinned", true}, {"WithPhoto", false}}, 4, true, false),
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<db::Relation> relation = c.build();
        EXPECT_EQ(relation->getType(), c.type);
        EXPECT_EQ(relation->getId(), 0);
        QStringList expectedNames;
        for (const auto& [field, value] : c.fields) {
            expectedNames.append(QString::fromLatin1(field));
            EXPECT_EQ(relation->fieldStore().getField(QString::fromLatin1(field)), value) << field;
        }
        // Every argument lands in a field, and nothing else is set.
        QStringList held = relation->fieldStore().fieldNames();
        held.sort();
        expectedNames.sort();
        EXPECT_EQ(held, expectedNames);

        const std::shared_ptr<db::Relation> copy = relation->clone();
        EXPECT_EQ(copy->getType(), c.type);
        EXPECT_TRUE(*copy == *relation);
        EXPECT_TRUE(c.buildDefault()->fieldStore().fieldNames().isEmpty());
    }
}

// A membership built with an open end is the current one; one built with a past end is history.
TEST(RelationValues, OperatorGroupValidityDecidesWhetherTheMembershipIsCurrent)
{
    db::ModelDescriptors::staticInit();
    client::EntityManager manager;
    auto admin = std::make_shared<db::Administrator>();
    admin->setId(1);
    manager.add(db::Administrator::TypeId, admin);
    auto current = std::make_shared<db::AdminGroup>();
    current->setId(10);
    manager.add(db::AdminGroup::TypeId, current);
    auto former = std::make_shared<db::AdminGroup>();
    former->setId(11);
    manager.add(db::AdminGroup::TypeId, former);

    const QDateTime now = QDateTime::currentDateTime();
    admin->addAdminGroup(former, std::make_shared<db::AdminGroupRelation>(now.addDays(-30), now.addDays(-1), false));
    admin->addAdminGroup(current, std::make_shared<db::AdminGroupRelation>(now, QDateTime(), true));

    const auto [group, relation] = admin->getOneAdminGroup<1>();
    ASSERT_EQ(group, current);
    ASSERT_TRUE(relation);
    EXPECT_TRUE(relation->getIsSuspended());
    EXPECT_EQ(admin->getAdminGroupCount(), 1);
    EXPECT_EQ(admin->getAllAdminGroups().size(), 2);
}

} // namespace relation_values_test
