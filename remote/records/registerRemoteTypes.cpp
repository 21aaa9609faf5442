#include "remote/records/registerRemoteTypes.h"

#include "libs/common/AdministratorData.h"
#include "libs/common/AutomatedReportTask.h"
#include "libs/common/UserDataResponse.h"
#include "libs/common/WorktimeCacheInconsistency.h"
#include "libs/services/WorktimeImportIdentifier.h"
#include "serialization/records/DailyWorktimeData.h"
#include "serialization/records/DayOffLimitInfo.h"
#include "serialization/records/RelativeBalancePeriodIntervalBase.h"
#include "serialization/records/WorktimeDataResponseBase.h"
#include "serialization/registry/Registration.h"

// Records filed in DTOSerializers and enumerations filed in EnumSerializers, one row each.
// The day-off limits, the worktime import identifier and the relative balance periods belong to
// screens not built yet (day-off assignment, worktime import, balance report); they are filed here,
// at the same start-up step, until those screens file them.
#define ORVANE_REMOTE_RECORD_TYPES(X)                                                                                  \
    X(AutomatedReportTask) X(DailyWorktimeData) X(DayOffLimitInfo) X(RelativeBalancePeriodIntervalBase)               \
    X(WorktimeDataResponseBase)
#define ORVANE_REMOTE_ENUM_TYPES(X) X(RelativeBalancePeriodIntervals) X(WorktimeCacheInconsistency) X(WorktimeImportIdentifier)

namespace orvane::remote {

void registerRemoteTypes()
{
#define ORVANE_REMOTE_RECORD_ROW(Name) serialization::registerDtoType<common::Name>("orvane::common::" #Name);
    ORVANE_REMOTE_RECORD_TYPES(ORVANE_REMOTE_RECORD_ROW)
#undef ORVANE_REMOTE_RECORD_ROW
#define ORVANE_REMOTE_ENUM_ROW(Name) serialization::registerEnumType<common::Name>("orvane::common::" #Name);
    ORVANE_REMOTE_ENUM_TYPES(ORVANE_REMOTE_ENUM_ROW)
#undef ORVANE_REMOTE_ENUM_ROW
}

} // namespace orvane::remote
