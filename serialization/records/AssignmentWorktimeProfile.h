#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A worktime profile as the planner uses it. The server names four members with a capital
// letter and two with a small one; the names stay as the server sends them.
struct AssignmentWorktimeProfile
{
    int Id_ = 0;
    QString Name_;
    int WorkdaySettings_ = 0;
    int workDayMask_ = 0;
    int PeriodWorkdays_ = 0;
    int periodRestdays_ = 0;
    int color_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, Id_),
            ORVANE_FIELD(Archive, Name_),
            ORVANE_FIELD(Archive, WorkdaySettings_),
            ORVANE_FIELD(Archive, workDayMask_),
            ORVANE_FIELD(Archive, PeriodWorkdays_),
            ORVANE_FIELD(Archive, periodRestdays_),
            ORVANE_FIELD(Archive, color_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentWorktimeProfile)
