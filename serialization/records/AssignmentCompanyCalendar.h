#pragma once

#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// A company calendar as the assignment planner uses it.
// "excetionIds" is the server's spelling and is kept.
struct AssignmentCompanyCalendar
{
    int id_ = 0;
    QString name_;
    int workingDaysMap_ = 0;
    int firstDayOfWeek_ = 0;
    bool isBuiltIn_ = false;
    QList<int> profileIds_;
    QList<int> excetionIds_;
    QList<int> recurringIds_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, workingDaysMap_),
            ORVANE_FIELD(Archive, firstDayOfWeek_),
            ORVANE_FIELD(Archive, isBuiltIn_),
            ORVANE_FIELD(Archive, profileIds_),
            ORVANE_FIELD(Archive, excetionIds_),
            ORVANE_FIELD(Archive, recurringIds_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentCompanyCalendar)
