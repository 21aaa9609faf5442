#pragma once

#include "serialization/records/DetailedActivityBase.h"

namespace orvane::common {

// One registered activity; its data travels through DetailedActivityBase's table.
// Lists of it read into default-constructed elements, so it holds no data of its own.
struct DetailedActivity : public DetailedActivityBase
{
};

} // namespace orvane::common
