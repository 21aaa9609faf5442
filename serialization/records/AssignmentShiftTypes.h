#pragma once

#include "serialization/records/AssignmentCalendarException.h"
#include "serialization/records/AssignmentCompanyCalendar.h"
#include "serialization/records/AssignmentDayOffType.h"
#include "serialization/records/AssignmentDayType.h"
#include "serialization/records/AssignmentRecurringHoliday.h"
#include "serialization/records/AssignmentWorktimeShift.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// Everything that can be assigned or shown in the work-shift table.
struct AssignmentShiftTypes
{
    QList<AssignmentDayOffType> dayOffList_;
    QList<AssignmentWorktimeShift> shiftList_;
    QList<AssignmentCalendarException> exceptionList_;
    QList<AssignmentRecurringHoliday> recurringList_;
    QList<AssignmentDayType> dayTypeList_;
    QList<AssignmentCompanyCalendar> calendarList_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, dayOffList_),
            ORVANE_FIELD(Archive, shiftList_),
            ORVANE_FIELD(Archive, exceptionList_),
            ORVANE_FIELD(Archive, recurringList_),
            ORVANE_FIELD(Archive, dayTypeList_),
            ORVANE_FIELD(Archive, calendarList_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentShiftTypes)
