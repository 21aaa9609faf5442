#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>

namespace orvane::common {

// The template a work role requires during a date interval.
struct AssignmentsOverrideRequirement
{
    int roleId_ = 0;
    int templateId_ = 0;
    QDate fromDate_;
    QDate toDate_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, roleId_),
            ORVANE_FIELD(Archive, templateId_),
            ORVANE_FIELD(Archive, fromDate_),
            ORVANE_FIELD(Archive, toDate_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentsOverrideRequirement)
