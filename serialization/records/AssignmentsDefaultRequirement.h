#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The template a work role requires by default on the weekdays of a mask.
struct AssignmentsDefaultRequirement
{
    int roleId_ = 0;
    int templateId_ = 0;
    int weekMask_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, roleId_),
            ORVANE_FIELD(Archive, templateId_),
            ORVANE_FIELD(Archive, weekMask_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentsDefaultRequirement)
