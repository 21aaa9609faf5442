#pragma once

#include "serialization/records/AssignmentsDefaultRequirement.h"
#include "serialization/records/AssignmentsOverrideRequirement.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// All requirement assignments of one work role.
struct AssignmentsRequirementRelation
{
    QList<AssignmentsDefaultRequirement> defaultRequirement_;
    QList<AssignmentsOverrideRequirement> overrideRequirement_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, defaultRequirement_),
            ORVANE_FIELD(Archive, overrideRequirement_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentsRequirementRelation)
