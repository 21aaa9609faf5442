#pragma once

#include "serialization/records/AssignmentDayOffEntry.h"
#include "serialization/records/AssignmentShiftEntry.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QList>
#include <QMetaType>

namespace orvane::common {

// One user on one date of the work-shift table, with the shifts and days off assigned.
struct AssignmentShiftDay
{
    int userId_ = 0;
    QDate date_;
    bool hasRestEntry_ = false;
    bool hasWorkEntry_ = false;
    QList<AssignmentShiftEntry> shifts_;
    QList<AssignmentDayOffEntry> daysOff;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, hasRestEntry_),
            ORVANE_FIELD(Archive, hasWorkEntry_),
            ORVANE_FIELD(Archive, shifts_),
            ORVANE_FIELD(Archive, daysOff),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentShiftDay)
