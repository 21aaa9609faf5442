#pragma once

#include "serialization/records/ReportColumnBase.h"

namespace orvane::common {

// One column of a worktime report; its data travels through ReportColumnBase's table.
// Lists of it read into default-constructed elements, so it holds no data of its own.
struct ReportColumn : public ReportColumnBase
{
};

} // namespace orvane::common
