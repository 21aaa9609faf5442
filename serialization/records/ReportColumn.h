#pragma once

#include "serialization/records/ReportColumnBase.h"

#include <tuple>

namespace orvane::common {

// One column of a worktime report; its data travels through ReportColumnBase's table.
// Lists of it read into default-constructed elements, so it holds no data of its own.
struct ReportColumn : public ReportColumnBase
{
    // Column type first, then its additional data, level and header: the order of column maps.
    bool operator<(const ReportColumn& other) const
    {
        return std::tie(columnType_, additionalData_, reportLevel_, customHeader_)
            < std::tie(other.columnType_, other.additionalData_, other.reportLevel_, other.customHeader_);
    }
};

} // namespace orvane::common
