// Files the entity and relation classes T to V (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/TerminalsMonitorRelation.h"
#include "libs/entity/TerminalStatus.h"
#include "libs/entity/TicketRule.h"
#include "libs/entity/TicketRuleUsersRelation.h"
#include "libs/entity/Timeline.h"
#include "libs/entity/TimelineGroup.h"
#include "libs/entity/TimelineGroupTimelinesRelation.h"
#include "libs/entity/TimeProfile.h"
#include "libs/entity/TimeProfileTimelineRelation.h"
#include "libs/entity/Truck_LPR.h"
#include "libs/entity/Truck_LPRChannel.h"
#include "libs/entity/Truck_LPRChannelReadersRelation.h"
#include "libs/entity/Truck_Truck.h"
#include "libs/entity/Truck_TruckPrivilegesRelation.h"
#include "libs/entity/Truck_TruckUsersRelation.h"
#include "libs/entity/Truck_VehicleGroup.h"
#include "libs/entity/Truck_VehicleGroupAccessGroupsRelation.h"
#include "libs/entity/Truck_VehicleGroupPrivilegesRelation.h"
#include "libs/entity/Truck_VehicleGroupTrucksRelation.h"
#include "libs/entity/Truck_VehicleGroupUsersRelation.h"
#include "libs/entity/UnusedVehicleDataHandlingRule.h"
#include "libs/entity/UploadTransaction.h"
#include "libs/entity/UploadTransactionACURelation.h"
#include "libs/entity/User.h"
#include "libs/entity/UserAllowedWorkRolesRelation.h"
#include "libs/entity/UserCalendar.h"
#include "libs/entity/UserCalendarEntriesRelation.h"
#include "libs/entity/UserCalendarEntryAbstract.h"
#include "libs/entity/UserCalendarLockerAdminRelation.h"
#include "libs/entity/UserCalendarLockerUserRelation.h"
#include "libs/entity/UserCalendarLocking.h"
#include "libs/entity/UserCalendarLockingsRelation.h"
#include "libs/entity/UserCalendarNote.h"
#include "libs/entity/UserCalendarNoteAuthorAdminRelation.h"
#include "libs/entity/UserCalendarNoteAuthorUserRelation.h"
#include "libs/entity/UserCalendarNotesRelation.h"
#include "libs/entity/UserCertificatesRelation.h"
#include "libs/entity/UserCustomActivitiesRelation.h"
#include "libs/entity/UserDayOffLimitCorrectionRelation.h"
#include "libs/entity/UserFields.h"
#include "libs/entity/UserLastLocation.h"
#include "libs/entity/UserLastLocationRelation.h"
#include "libs/entity/UserPrivilegesRelation.h"
#include "libs/entity/UserWorktimeCorrectionsRelation.h"
#include "libs/entity/UserWorktimeProfileRelation.h"
#include "libs/entity/VehicleHistoryDataHandlingRule.h"
#include "libs/entity/VideoRecorder.h"
#include "libs/entity/VideoRecorderCameraRelation.h"
#include "libs/entity/ViewPreference.h"
#include "libs/entity/VisitorCompany.h"
#include "libs/entity/VisitorCompanyUserRelation.h"

namespace orvane::db::registration {

void registerModelClassesTtoV()
{
    registerRelationClass<TerminalsMonitorRelation>();
    registerEntityClass<TerminalStatus>();
    registerEntityClass<TicketRule>();
    registerRelationClass<TicketRuleUsersRelation>();
    registerEntityClass<Timeline>();
    registerEntityClass<TimelineGroup>();
    registerRelationClass<TimelineGroupTimelinesRelation>();
    registerEntityClass<TimeProfile>();
    registerRelationClass<TimeProfileTimelineRelation>();
    registerEntityClass<Truck_LPR>();
    registerEntityClass<Truck_LPRChannel>();
    registerRelationClass<Truck_LPRChannelReadersRelation>();
    registerEntityClass<Truck_Truck>();
    registerRelationClass<Truck_TruckPrivilegesRelation>();
    registerRelationClass<Truck_TruckUsersRelation>();
    registerEntityClass<Truck_VehicleGroup>();
    registerRelationClass<Truck_VehicleGroupAccessGroupsRelation>();
    registerRelationClass<Truck_VehicleGroupPrivilegesRelation>();
    registerRelationClass<Truck_VehicleGroupTrucksRelation>();
    registerRelationClass<Truck_VehicleGroupUsersRelation>();
    registerEntityClass<UnusedVehicleDataHandlingRule>();
    registerEntityClass<UploadTransaction>();
    registerRelationClass<UploadTransactionACURelation>();
    registerEntityClass<User>();
    registerRelationClass<UserAllowedWorkRolesRelation>();
    registerEntityClass<UserCalendar>();
    registerRelationClass<UserCalendarEntriesRelation>();
    registerEntityClass<UserCalendarEntryAbstract>();
    registerRelationClass<UserCalendarLockerAdminRelation>();
    registerRelationClass<UserCalendarLockerUserRelation>();
    registerEntityClass<UserCalendarLocking>();
    registerRelationClass<UserCalendarLockingsRelation>();
    registerEntityClass<UserCalendarNote>();
    registerRelationClass<UserCalendarNoteAuthorAdminRelation>();
    registerRelationClass<UserCalendarNoteAuthorUserRelation>();
    registerRelationClass<UserCalendarNotesRelation>();
    registerRelationClass<UserCertificatesRelation>();
    registerRelationClass<UserCustomActivitiesRelation>();
    registerRelationClass<UserDayOffLimitCorrectionRelation>();
    registerEntityClass<UserFields>();
    registerEntityClass<UserLastLocation>();
    registerRelationClass<UserLastLocationRelation>();
    registerRelationClass<UserPrivilegesRelation>();
    registerRelationClass<UserWorktimeCorrectionsRelation>();
    registerRelationClass<UserWorktimeProfileRelation>();
    registerEntityClass<VehicleHistoryDataHandlingRule>();
    registerEntityClass<VideoRecorder>();
    registerRelationClass<VideoRecorderCameraRelation>();
    registerEntityClass<ViewPreference>();
    registerEntityClass<VisitorCompany>();
    registerRelationClass<VisitorCompanyUserRelation>();
}

} // namespace orvane::db::registration
