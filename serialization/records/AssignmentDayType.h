#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A named custom kind of day that exception days and recurring holidays assign.
struct AssignmentDayType
{
    int id_ = 0;
    QString name_;
    QString shortName_;
    QString icon_;
    int customWeekDay_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, shortName_),
            ORVANE_FIELD(Archive, icon_),
            ORVANE_FIELD(Archive, customWeekDay_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentDayType)
