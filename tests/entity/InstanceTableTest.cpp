#include "tests/entity/ChangeTrackingTestSupport.h"

#include "libs/entity/ACU.h"
#include "libs/entity/ActivityCode.h"
#include "libs/entity/AttendanceReportSettings.h"
#include "libs/entity/BagcheckConfig.h"
#include "libs/entity/BalanceHandlingConfigDayOffTypeRelation.h"
#include "libs/entity/BalanceHandlingConfigOvertimeTypeRelation.h"
#include "libs/entity/BalanceHandlingConfiguration.h"
#include "libs/entity/BalancePeriodOverrideConfigRelation.h"
#include "libs/entity/BalanceRestdayOvertimeTypeRelation.h"
#include "libs/entity/BalanceWorkdayOvertimeTypeRelation.h"
#include "libs/entity/Breaktime.h"
#include "libs/entity/BreaktimeActivityCodeRelation.h"
#include "libs/entity/CompanyCalendar.h"
#include "libs/entity/CompanyCalendarWorktimeProfilesRelation.h"
#include "libs/entity/DayOffType.h"
#include "libs/entity/DefaultRestdayOvertimeTypeRelation.h"
#include "libs/entity/DefaultWorkdayOvertimeTypeRelation.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/HeadcountLimitConfig.h"
#include "libs/entity/HeadcountRuleExceptionGroup.h"
#include "libs/entity/HeadcountRuleExceptionUser.h"
#include "libs/entity/HeadcountRuleGroupMaximum.h"
#include "libs/entity/HeadcountRuleGuestLimit.h"
#include "libs/entity/HeadcountRuleTotalLimit.h"
#include "libs/entity/OvertimeSchedule.h"
#include "libs/entity/OvertimeTimeline.h"
#include "libs/entity/OvertimeTimelineGroup.h"
#include "libs/entity/OvertimeTimelineOvertimeTypeRelation.h"
#include "libs/entity/OvertimeTimelineShiftsRelation.h"
#include "libs/entity/OvertimeType.h"
#include "libs/entity/Reader.h"
#include "libs/entity/Timeline.h"
#include "libs/entity/TimelineGroup.h"
#include "libs/entity/TimelineGroupTimelinesRelation.h"
#include "libs/entity/WorkTimeline.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "libs/entity/WorkTimelineGroupArrivalReaderRelation.h"
#include "libs/entity/WorkTimelineGroupArrivalTerminalRelation.h"
#include "libs/entity/WorkTimelineGroupAttendanceReportSettingsRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveReaderRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveTerminalRelation.h"
#include "libs/entity/WorktimeProfileAllowanceRelation.h"
#include "libs/entity/WorktimeProfileAllowedActivitiesRelation.h"
#include "libs/entity/WorktimeProfileAttendanceReportSettingsRelation.h"
#include "libs/entity/WorktimeProfileBagCheckConfigsRelation.h"
#include "libs/entity/WorktimeProfileDefaultBalanceConfigurationRelation.h"
#include "libs/entity/WorktimeProfileOvertimeRelation.h"
#include "libs/entity/WorktimeProfileOvertimeScheduleRelation.h"
#include "libs/entity/WorktimeProfileRestDayTimelineRelation.h"
#include "libs/entity/WorktimeProfileShiftsRelation.h"
#include "libs/entity/WorktimeShift.h"
#include "libs/entity/WorktimeShiftsBreaksRelation.h"
#include "libs/entity/WorktimeTerminal.h"

using namespace changetest;

namespace {

template<class... Entities>
struct EntitySteps
{
    static void run(const EntityManager& manager, const std::shared_ptr<DataSet>& dataSet)
    {
        (manager.collectEntityChanges<Entities>(dataSet), ...);
    }
    static QStringList tags() { return (QStringList() + ... + tagsOf(Entities::typeName)); }
};

template<class... Relations>
struct RelationSteps
{
    static void run(const EntityManager& manager, const std::shared_ptr<DataSet>& dataSet)
    {
        (manager.diffRelationsWithOther<Relations>(dataSet), ...);
    }
    static QStringList tags() { return (QStringList() + ... + tagsOf(Relations::typeName)); }
};

// The worktime-profile editor's save, in its order.
using WorktimeEditorEntities =
    EntitySteps<db::WorktimeProfile, db::WorktimeShift, db::WorkTimelineGroup, db::WorkTimeline, db::Breaktime,
                db::OvertimeTimelineGroup, db::OvertimeTimeline, db::BalanceHandlingConfiguration, db::BalancePeriod,
                db::AttendanceReportSettings, db::OvertimeSchedule>;
using WorktimeEditorRelations = RelationSteps<
    db::WorktimeProfileShiftsRelation, db::WorktimeShiftsBreaksRelation, db::WorktimeProfileTimelinesRelation,
    db::WorkTimelineGroupArrivalReaderRelation, db::WorkTimelineGroupArrivalTerminalRelation,
    db::WorkTimelineGroupLeaveReaderRelation, db::WorkTimelineGroupLeaveTerminalRelation,
    db::WorktimeProfileRestDayTimelineRelation, db::TimelineGroupTimelinesRelation, db::BreaktimeActivityCodeRelation,
    db::WorktimeProfileOvertimeRelation, db::WorktimeProfileAllowanceRelation, db::OvertimeTimelineOvertimeTypeRelation,
    db::OvertimeTimelineShiftsRelation, db::DefaultWorkdayOvertimeTypeRelation, db::DefaultRestdayOvertimeTypeRelation,
    db::WorktimeProfileOvertimeScheduleRelation, db::WorktimeProfileBalancePeriodRelation,
    db::WorktimeProfileAttendanceReportSettingsRelation, db::WorktimeProfileAllowedActivitiesRelation,
    db::WorkTimelineGroupAttendanceReportSettingsRelation, db::BalanceWorkdayOvertimeTypeRelation,
    db::BalanceRestdayOvertimeTypeRelation, db::WorktimeProfileDefaultBalanceConfigurationRelation,
    db::BalanceHandlingConfigDayOffTypeRelation, db::BalanceHandlingConfigOvertimeTypeRelation,
    db::WorktimeProfileBagCheckConfigsRelation, db::CompanyCalendarWorktimeProfilesRelation>;
// The balance-handling editor's relations, in its order.
using BalanceEditorRelations =
    RelationSteps<db::BalancePeriodOverrideConfigRelation, db::BalanceHandlingConfigDayOffTypeRelation,
                  db::BalanceHandlingConfigOvertimeTypeRelation>;
// The headcount controllers tab's entities, in its order.
using HeadcountTabEntities =
    EntitySteps<db::HeadcountLimitConfig, db::HeadcountRuleExceptionGroup, db::HeadcountRuleExceptionUser,
                db::HeadcountRuleGuestLimit, db::HeadcountRuleTotalLimit, db::HeadcountRuleGroupMaximum,
                db::HeadcountAreaACU>;

class InstanceTableTest : public ManagerPairTest
{
};

// Classes a save covers but nobody edited still give their three empty groups, in call order.
TEST_F(InstanceTableTest, UneditedClassesGiveEmptyGroupsInTheScreensOrder)
{
    auto dataSet = edited->getDataSetForPersist();
    WorktimeEditorEntities::run(*edited, dataSet);
    WorktimeEditorRelations::run(*edited, dataSet);
    EXPECT_EQ(dataSet->getTags(), WorktimeEditorEntities::tags() + WorktimeEditorRelations::tags());
    EXPECT_EQ(dataSet->getTags().size(), 3 * (11 + 28));
    // The sample's profile-period relation is unchanged: its groups stay empty as well.
    for (const QString& tag : dataSet->getTags())
        EXPECT_TRUE(dataSet->getEntityGroup(tag).isEmpty() && dataSet->getRelationGroup(tag).isEmpty())
            << qPrintable(tag);

    auto balance = edited->getDataSetForPersist();
    edited->collectEntityChanges<db::BalanceHandlingConfiguration>(balance);
    BalanceEditorRelations::run(*edited, balance);
    EXPECT_EQ(balance->getTags(), tagsOf("BalanceHandlingConfiguration") + BalanceEditorRelations::tags());

    auto headcount = edited->getDataSetForPersist();
    HeadcountTabEntities::run(*edited, headcount);
    EXPECT_EQ(headcount->getTags(), HeadcountTabEntities::tags());
}

// Two screens saving the same class use the same collection and the same tags.
TEST_F(InstanceTableTest, ScreensSavingOneClassProduceTheSameGroups)
{
    get<db::BalancePeriod>(41)->fieldStore().setField(QStringLiteral("Name"), QStringLiteral("Quarter"));
    auto editor = edited->getDataSetForPersist();
    WorktimeEditorEntities::run(*edited, editor);
    auto dialog = edited->getDataSetForPersist();
    edited->collectEntityChanges<db::BalancePeriod>(dialog);
    EXPECT_EQ(idsOf(editor->getEntityGroup(DataSet::updatedTag + "BalancePeriod")), QList<int>{41});
    EXPECT_EQ(idsOf(dialog->getEntityGroup(DataSet::updatedTag + "BalancePeriod")), QList<int>{41});
}

} // namespace
