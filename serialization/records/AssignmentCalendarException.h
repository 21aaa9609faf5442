#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>

namespace orvane::common {

// One exception day of a company calendar: the weekday type and day type the date takes.
struct AssignmentCalendarException
{
    int id_ = 0;
    QDate date_;
    int exceptionType_ = 0;
    int dayTypeId_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, date_),
            ORVANE_FIELD(Archive, exceptionType_),
            ORVANE_FIELD(Archive, dayTypeId_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentCalendarException)
