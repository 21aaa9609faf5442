#pragma once

#include "serialization/records/RelativeIntervalBase.h"

namespace orvane::common {

// A report period relative to today; its data travels through RelativeIntervalBase's table.
// Lists of it read into default-constructed elements, so it holds no data of its own.
struct RelativeInterval : public RelativeIntervalBase
{
};

} // namespace orvane::common
