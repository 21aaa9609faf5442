#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// A day-off type that the shift planner offers.
struct AssignmentDayOffType
{
    int id_ = 0;
    QString name_;
    QString icon_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, icon_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentDayOffType)
