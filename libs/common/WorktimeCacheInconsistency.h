#pragma once

#include "libs/serialization/EnumNameTable.h"

#include <QMetaType>

namespace orvane::common {

// What a check of the worktime cache found wrong on one day of one user.
enum class WorktimeCacheInconsistency : int
{
    MultipleCommons = 0,
    MultipleAggregated = 1,
    MultipleIntervals = 2,
    MultipleBalance = 3,
    MissingCommon = 4,
};

} // namespace orvane::common

SQND_ENUM_NAMES(orvane::common::WorktimeCacheInconsistency, Plain, {0, "MultipleCommons"}, {1, "MultipleAggregated"},
                {2, "MultipleIntervals"}, {3, "MultipleBalance"}, {4, "MissingCommon"})

Q_DECLARE_METATYPE(orvane::common::WorktimeCacheInconsistency)
