#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// One point of a requirement timeline: the number of people needed from that time of day.
struct AssignmentTimelineValue
{
    int hour_ = 0;
    int minute_ = 0;
    int requirement_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, hour_),
            ORVANE_FIELD(Archive, minute_),
            ORVANE_FIELD(Archive, requirement_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentTimelineValue)
