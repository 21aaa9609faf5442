#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>

namespace orvane::common {

// A repeating holiday of a company calendar.
struct AssignmentRecurringHoliday
{
    int id_ = 0;
    QDate date_;
    QDate validTo;
    int priority_ = 0;
    int frequency_ = 0;
    int unit_ = 0;
    int dayTypeId_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, validTo),
            ORVANE_FIELD(Archive, priority_),
            ORVANE_FIELD(Archive, frequency_),
            ORVANE_FIELD(Archive, unit_),
            ORVANE_FIELD(Archive, dayTypeId_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentRecurringHoliday)
