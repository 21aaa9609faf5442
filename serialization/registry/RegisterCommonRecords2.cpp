// Files a quarter of the records of orvane::common (compiled on its own: each registration
// instantiates the record's JSON and variant readers and writers).
#include "serialization/registry/Registration.h"
#include "serialization/registry/TypeCatalogue.h"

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

namespace orvane::serialization::catalogue_detail {

void registerCommonRecords2()
{
#define ORVANE_RECORD_ROW(Name) registerDtoType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES_2(ORVANE_RECORD_ROW)
#undef ORVANE_RECORD_ROW
}

} // namespace orvane::serialization::catalogue_detail
