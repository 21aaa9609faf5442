#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>

namespace orvane::common {

// The assignment of one user to one work role for a date interval.
struct AssignmentInterval
{
    int userId_ = 0;
    int workRoleId_ = 0;
    QDate fromDate_;
    QDate toDate_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userId_),
            ORVANE_FIELD(Archive, workRoleId_),
            ORVANE_FIELD(Archive, fromDate_),
            ORVANE_FIELD(Archive, toDate_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentInterval)
