#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QTime>

namespace orvane::common {

// One scheduled overtime span.
struct AssignmentOvertimeSchedule
{
    QTime start_;
    QTime end_;
    int duration_ = 0;
    int relativePlacement_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, start_),
            ORVANE_FIELD(Archive, end_),
            ORVANE_FIELD(Archive, duration_),
            ORVANE_FIELD(Archive, relativePlacement_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentOvertimeSchedule)
