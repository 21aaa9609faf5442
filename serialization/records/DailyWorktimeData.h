#pragma once

#include "serialization/records/ActivityIntervals.h"
#include "serialization/records/AggregatedWorktime.h"
#include "serialization/records/DetailedActivities.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

#include <experimental/optional>

namespace orvane::common {

// The worktime of one user on one day, in whichever of its three forms were computed.
struct DailyWorktimeData
{
    std::experimental::optional<ActivityIntervals> intervals_;
    std::experimental::optional<DetailedActivities> detailed_;
    std::experimental::optional<AggregatedWorktime> aggregated_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, intervals_),
            ORVANE_FIELD(Archive, detailed_),
            ORVANE_FIELD(Archive, aggregated_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DailyWorktimeData)
