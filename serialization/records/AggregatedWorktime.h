#pragma once

#include "serialization/records/AggregatedWorktimeBase.h"

#include <QMetaType>

namespace orvane::common {

// A user's worktime totals of one day; its data travels through AggregatedWorktimeBase's table.
struct AggregatedWorktime : public AggregatedWorktimeBase
{
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AggregatedWorktime)
