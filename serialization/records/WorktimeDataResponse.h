#pragma once

#include "serialization/records/WorktimeDataResponseBase.h"

#include <QMetaType>

namespace orvane::common {

// The answer of a worktime data request; its data travels through WorktimeDataResponseBase's table.
struct WorktimeDataResponse : public WorktimeDataResponseBase
{
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WorktimeDataResponse)
