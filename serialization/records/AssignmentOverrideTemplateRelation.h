#pragma once

#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QMetaType>

namespace orvane::common {

// A date range in which another template replaces a work role's default.
struct AssignmentOverrideTemplateRelation
{
    QDate fromDate_;
    QDate toDate_;
    int templateId_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, fromDate_),
            ORVANE_FIELD(Archive, toDate_),
            ORVANE_FIELD(Archive, templateId_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentOverrideTemplateRelation)
