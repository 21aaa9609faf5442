#include "serialization/registry/TypeCatalogue.h"

#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/serialization/PolymorphicRegistry.h"
#include "serialization/records/ACUUploadStatus.h"
#include "serialization/records/ActivityIntervalBase.h"
#include "serialization/records/ActivityIntervalsBase.h"
#include "serialization/records/AggregatedWorktimeBase.h"
#include "serialization/records/AssignmentCalendarException.h"
#include "serialization/records/AssignmentCompanyCalendar.h"
#include "serialization/records/AssignmentDataForEvaluation.h"
#include "serialization/records/AssignmentDayOffEntry.h"
#include "serialization/records/AssignmentDayOffType.h"
#include "serialization/records/AssignmentDayType.h"
#include "serialization/records/AssignmentInterval.h"
#include "serialization/records/AssignmentNormalWorkTimeline.h"
#include "serialization/records/AssignmentOverrideTemplateRelation.h"
#include "serialization/records/AssignmentOvertimeSchedule.h"
#include "serialization/records/AssignmentProfile.h"
#include "serialization/records/AssignmentRecurringHoliday.h"
#include "serialization/records/AssignmentRecurringsAndAssignments.h"
#include "serialization/records/AssignmentShiftDay.h"
#include "serialization/records/AssignmentShiftEntry.h"
#include "serialization/records/AssignmentShiftTypes.h"
#include "serialization/records/AssignmentTimelineValue.h"
#include "serialization/records/AssignmentWorkResourcesTemplate.h"
#include "serialization/records/AssignmentWorktimeProfile.h"
#include "serialization/records/AssignmentWorktimeShift.h"
#include "serialization/records/AssignmentsDefaultRequirement.h"
#include "serialization/records/AssignmentsOverrideRequirement.h"
#include "serialization/records/AssignmentsRequirementRelation.h"
#include "serialization/records/AssignmentsTemplate.h"
#include "serialization/records/AssignmentsUser.h"
#include "serialization/records/AssignmentsWorkRole.h"
#include "serialization/records/BalanceDataBase.h"
#include "serialization/records/BreaktimeData.h"
#include "serialization/records/CompanyAndRelatedAdminGroup.h"
#include "serialization/records/DailyLastEvent.h"
#include "serialization/records/DataHandlingResult.h"
#include "serialization/records/DetailedActivitiesBase.h"
#include "serialization/records/DetailedActivityBase.h"
#include "serialization/records/EventStressTestParameters.h"
#include "serialization/records/FileResultBase.h"
#include "serialization/records/FilterEntityChanges.h"
#include "serialization/records/FingerprintData.h"
#include "serialization/records/FingerprintDto.h"
#include "serialization/records/FirmwareInfo.h"
#include "serialization/records/GuestStressTestParameters.h"
#include "serialization/records/ImportErrorErrors.h"
#include "serialization/records/InitialClientData.h"
#include "serialization/records/LPRResult.h"
#include "serialization/records/LPRStatus.h"
#include "serialization/records/LoadedPlugin.h"
#include "serialization/records/LoadedPluginCheck.h"
#include "serialization/records/LoginProvider.h"
#include "serialization/records/PatrolCheckpointData.h"
#include "serialization/records/PatrolTraversalData.h"
#include "serialization/records/PendingActivityIntervalBase.h"
#include "serialization/records/PendingCalendarEntryBase.h"
#include "serialization/records/PendingCorrectionBase.h"
#include "serialization/records/QWILExportParams.h"
#include "serialization/records/RelativeIntervalBase.h"
#include "serialization/records/ReportColumnBase.h"
#include "serialization/records/SMTPConnection.h"
#include "serialization/records/TerminalFirmware.h"
#include "serialization/records/TerminalFirmwareBundle.h"
#include "serialization/records/TerminalFirmwareCatalog.h"
#include "serialization/records/TerminalFirmwareInfo.h"
#include "serialization/records/TerminalFirmwareSlice.h"
#include "serialization/records/TerminalHeartbeatResponse.h"
#include "serialization/records/TerminalInitializationData.h"
#include "serialization/records/WebCertificate.h"
#include "serialization/records/WebCertificateFilterCertificateTypes.h"
#include "serialization/records/WebCertificateFilterDepartments.h"
#include "serialization/records/WebCertificateFilterUsers.h"
#include "serialization/records/WebCertificateFilters.h"
#include "serialization/records/WorkShiftExportFormat.h"
#include "serialization/records/WorktimeMeta.h"
#include "serialization/records/WorktimeReportParamsBase.h"
#include "serialization/records/XlsxExportTheme.h"
#include "serialization/registry/EnumTextConverters.h"
#include "serialization/registry/Registration.h"
#include "serialization/values/DataSetSerialization.h"

namespace orvane::serialization {

namespace catalogue_detail {

template<class Root, class TypeId, class Save, class Load>
void bindClasses(Save save, Load load)
{
    for (const auto& row : db::TypeRegistry<Root, TypeId>::rows()) {
        sqnd::serialization::PolymorphicRegistry<Root>::registerClass(
            row.cppType, {row.name.toStdString(), row.create, save, load});
    }
}

} // namespace catalogue_detail

void registerSerializationTypes()
{
#define ORVANE_RECORD_ROW(Name) registerDtoType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES(ORVANE_RECORD_ROW)
#undef ORVANE_RECORD_ROW
#define ORVANE_ENUM_ROW(Name) registerEnumType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_ENUM_TYPES(ORVANE_ENUM_ROW)
#undef ORVANE_ENUM_ROW
    declareEntityEnumMetaTypes();
    catalogue_detail::bindClasses<db::Entity, db::EntityType>(saveEntityMembers, loadEntityMembers);
    catalogue_detail::bindClasses<db::Relation, db::RelationType>(saveRelationMembers, loadRelationMembers);
}

} // namespace orvane::serialization
