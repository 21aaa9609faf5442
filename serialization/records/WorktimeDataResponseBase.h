#pragma once

#include "serialization/records/ActivityIntervals.h"
#include "serialization/records/AggregatedWorktime.h"
#include "serialization/records/DetailedActivities.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMap>
#include <QMetaType>

#include <experimental/optional>

namespace orvane::common {

// Computed worktime by day and user id, in whichever of its three forms were asked for.
struct WorktimeDataResponseBase
{
    std::experimental::optional<QMap<QDate, QMap<int, ActivityIntervals>>> intervals_;
    std::experimental::optional<QMap<QDate, QMap<int, DetailedActivities>>> detailed_;
    std::experimental::optional<QMap<QDate, QMap<int, AggregatedWorktime>>> aggregated_;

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

Q_DECLARE_METATYPE(orvane::common::WorktimeDataResponseBase)
