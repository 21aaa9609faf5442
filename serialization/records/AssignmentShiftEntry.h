#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// One shift assigned on a user's day.
struct AssignmentShiftEntry
{
    int shiftId_ = 0;
    int status_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, shiftId_),
            ORVANE_FIELD(Archive, status_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentShiftEntry)
