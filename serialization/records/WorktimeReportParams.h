#pragma once

#include "serialization/records/WorktimeReportParamsBase.h"

namespace orvane::common {

// The parameters a worktime request carries; its data travels through WorktimeReportParamsBase's table.
struct WorktimeReportParams : public WorktimeReportParamsBase
{
};

} // namespace orvane::common
