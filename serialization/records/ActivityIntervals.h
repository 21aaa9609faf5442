#pragma once

#include "serialization/records/ActivityIntervalsBase.h"

#include <QMetaType>

namespace orvane::common {

// A user's activity intervals of one day; its data travels through ActivityIntervalsBase's table.
struct ActivityIntervals : public ActivityIntervalsBase
{
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ActivityIntervals)
