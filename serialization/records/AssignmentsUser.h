#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// One user row of the planner, with the shifts and days off already assigned by date.
struct AssignmentsUser
{
    int id_ = 0;
    QString displayName_;
    QMap<QDate, int> shifts_;
    QMap<QDate, int> dayOffs_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, id_),
            ORVANE_FIELD(Archive, displayName_),
            ORVANE_FIELD(Archive, shifts_),
            ORVANE_FIELD(Archive, dayOffs_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentsUser)
