#pragma once

#include "serialization/records/ActivityIntervalBase.h"

namespace orvane::common {

// One activity interval of a user's day; its data travels through ActivityIntervalBase's table.
// Lists of it read into default-constructed elements, so it holds no data of its own.
struct ActivityInterval : public ActivityIntervalBase
{
};

} // namespace orvane::common
