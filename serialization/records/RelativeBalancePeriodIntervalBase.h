#pragma once

#include "libs/serialization/EnumNameTable.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// A balance period chosen relative to today instead of by its id. The periods chooser keeps these
// negative values in the same int as period ids (0 and more).
enum class RelativeBalancePeriodIntervals : int
{
    PreviousPeriod = -2,
    CurrentPeriod = -1,
};

// A relative balance period as one record.
struct RelativeBalancePeriodIntervalBase
{
    RelativeBalancePeriodIntervals interval_ = RelativeBalancePeriodIntervals::CurrentPeriod;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, interval_)});
    }
};

} // namespace orvane::common

SQND_ENUM_NAMES(orvane::common::RelativeBalancePeriodIntervals, Plain, {-2, "PreviousPeriod"}, {-1, "CurrentPeriod"})

Q_DECLARE_METATYPE(orvane::common::RelativeBalancePeriodIntervals)
Q_DECLARE_METATYPE(orvane::common::RelativeBalancePeriodIntervalBase)
