// Files a quarter of the records of orvane::common (compiled on its own: each registration
// instantiates the record's JSON and variant readers and writers).
#include "serialization/registry/Registration.h"
#include "serialization/registry/TypeCatalogue.h"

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

namespace orvane::serialization::catalogue_detail {

void registerCommonRecords1()
{
#define ORVANE_RECORD_ROW(Name) registerDtoType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES_1(ORVANE_RECORD_ROW)
#undef ORVANE_RECORD_ROW
}

} // namespace orvane::serialization::catalogue_detail
