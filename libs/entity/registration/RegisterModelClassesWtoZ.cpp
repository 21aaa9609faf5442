// Files the entity and relation classes W to Z (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/WorkResourcesTemplate.h"
#include "libs/entity/WorkRole.h"
#include "libs/entity/WorkRoleCertRequirementRelation.h"
#include "libs/entity/WorkRoleDefaultRequirementRelation.h"
#include "libs/entity/WorktimeCacheDataHandlingRule.h"
#include "libs/entity/WorktimeCorrection.h"
#include "libs/entity/WorktimeCorrectionActivityCodeRelation.h"
#include "libs/entity/WorktimeCorrectionOvertimeTypeRelation.h"
#include "libs/entity/WorkTimeline.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "libs/entity/WorkTimelineGroupArrivalReaderRelation.h"
#include "libs/entity/WorkTimelineGroupArrivalTerminalRelation.h"
#include "libs/entity/WorkTimelineGroupAttendanceReportSettingsRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveReaderRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveTerminalRelation.h"
#include "libs/entity/WorktimeLogEntry.h"
#include "libs/entity/WorktimeProfile.h"
#include "libs/entity/WorktimeProfileAllowanceRelation.h"
#include "libs/entity/WorktimeProfileAllowedActivitiesRelation.h"
#include "libs/entity/WorktimeProfileAttendanceReportSettingsRelation.h"
#include "libs/entity/WorktimeProfileBagCheckConfigsRelation.h"
#include "libs/entity/WorktimeProfileBalancePeriodRelation.h"
#include "libs/entity/WorktimeProfileDefaultBalanceConfigurationRelation.h"
#include "libs/entity/WorktimeProfileOvertimeRelation.h"
#include "libs/entity/WorktimeProfileOvertimeScheduleRelation.h"
#include "libs/entity/WorktimeProfileRestDayTimelineRelation.h"
#include "libs/entity/WorktimeProfileShiftsRelation.h"
#include "libs/entity/WorktimeProfileTimelinesRelation.h"
#include "libs/entity/WorktimeShift.h"
#include "libs/entity/WorktimeShiftsBreaksRelation.h"
#include "libs/entity/WorktimeTerminal.h"
#include "libs/entity/WorktimeTerminalCameraRelation.h"
#include "libs/entity/WorktimeTerminalOverrideConfig.h"
#include "libs/entity/WorktimeTerminalOverrideConfigActivityCodesRelation.h"
#include "libs/entity/WorktimeTerminalOverrideConfigReadersRelation.h"
#include "libs/entity/WorktimeTerminalOverrideConfigsRelation.h"
#include "libs/entity/WorktimeTerminalTriggeredReadersRelation.h"
#include "libs/entity/WorktimeWebConfig.h"
#include "libs/entity/WorktimeWebConfigAllowedDayOffsRelation.h"
#include "libs/entity/WorktimeWebConfigAllowedOvertimesRelation.h"
#include "libs/entity/WorktimeWebConfigCustomActivityCodesRelation.h"
#include "libs/entity/ZoneDoorRelation.h"
#include "libs/entity/ZonePrivilegesRelation.h"
#include "libs/entity/ZoneTerminalRelation.h"

namespace orvane::db::registration {

void registerModelClassesWtoZ()
{
    registerEntityClass<WorkResourcesTemplate>();
    registerEntityClass<WorkRole>();
    registerRelationClass<WorkRoleCertRequirementRelation>();
    registerRelationClass<WorkRoleDefaultRequirementRelation>();
    registerEntityClass<WorktimeCacheDataHandlingRule>();
    registerEntityClass<WorktimeCorrection>();
    registerRelationClass<WorktimeCorrectionActivityCodeRelation>();
    registerRelationClass<WorktimeCorrectionOvertimeTypeRelation>();
    registerEntityClass<WorkTimeline>();
    registerEntityClass<WorkTimelineGroup>();
    registerRelationClass<WorkTimelineGroupArrivalReaderRelation>();
    registerRelationClass<WorkTimelineGroupArrivalTerminalRelation>();
    registerRelationClass<WorkTimelineGroupAttendanceReportSettingsRelation>();
    registerRelationClass<WorkTimelineGroupLeaveReaderRelation>();
    registerRelationClass<WorkTimelineGroupLeaveTerminalRelation>();
    registerEntityClass<WorktimeLogEntry>();
    registerEntityClass<WorktimeProfile>();
    registerRelationClass<WorktimeProfileAllowanceRelation>();
    registerRelationClass<WorktimeProfileAllowedActivitiesRelation>();
    registerRelationClass<WorktimeProfileAttendanceReportSettingsRelation>();
    registerRelationClass<WorktimeProfileBagCheckConfigsRelation>();
    registerRelationClass<WorktimeProfileBalancePeriodRelation>();
    registerRelationClass<WorktimeProfileDefaultBalanceConfigurationRelation>();
    registerRelationClass<WorktimeProfileOvertimeRelation>();
    registerRelationClass<WorktimeProfileOvertimeScheduleRelation>();
    registerRelationClass<WorktimeProfileRestDayTimelineRelation>();
    registerRelationClass<WorktimeProfileShiftsRelation>();
    registerRelationClass<WorktimeProfileTimelinesRelation>();
    registerEntityClass<WorktimeShift>();
    registerRelationClass<WorktimeShiftsBreaksRelation>();
    registerEntityClass<WorktimeTerminal>();
    registerRelationClass<WorktimeTerminalCameraRelation>();
    registerEntityClass<WorktimeTerminalOverrideConfig>();
    registerRelationClass<WorktimeTerminalOverrideConfigActivityCodesRelation>();
    registerRelationClass<WorktimeTerminalOverrideConfigReadersRelation>();
    registerRelationClass<WorktimeTerminalOverrideConfigsRelation>();
    registerRelationClass<WorktimeTerminalTriggeredReadersRelation>();
    registerEntityClass<WorktimeWebConfig>();
    registerRelationClass<WorktimeWebConfigAllowedDayOffsRelation>();
    registerRelationClass<WorktimeWebConfigAllowedOvertimesRelation>();
    registerRelationClass<WorktimeWebConfigCustomActivityCodesRelation>();
    registerRelationClass<ZoneDoorRelation>();
    registerRelationClass<ZonePrivilegesRelation>();
    registerRelationClass<ZoneTerminalRelation>();
}

} // namespace orvane::db::registration
