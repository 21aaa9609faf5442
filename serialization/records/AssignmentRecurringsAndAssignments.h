#pragma once

#include "serialization/records/AssignmentCalendarException.h"
#include "serialization/records/AssignmentCompanyCalendar.h"
#include "serialization/records/AssignmentRecurringHoliday.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// One company calendar with its recurring holidays and exception days.
struct AssignmentRecurringsAndAssignments
{
    AssignmentCompanyCalendar calendar_;
    QList<AssignmentRecurringHoliday> recurringList_;
    QList<AssignmentCalendarException> exceptionList_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, calendar_),
            ORVANE_FIELD(Archive, recurringList_),
            ORVANE_FIELD(Archive, exceptionList_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentRecurringsAndAssignments)
