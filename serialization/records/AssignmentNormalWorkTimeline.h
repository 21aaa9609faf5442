#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QTime>

namespace orvane::common {

// One span of normal work time of a worktime shift.
struct AssignmentNormalWorkTimeline
{
    int id_ = 0;
    QTime startTime_;
    QTime endTime_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, startTime_),
            ORVANE_FIELD(Archive, endTime_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentNormalWorkTimeline)
