#pragma once

#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMap>
#include <QMetaType>

namespace orvane::common {

// What a department administrator may do: a level per department id, and the pages on which the
// operator has full access or none.
struct DepartmentAdministratorAccess
{
    QMap<int, db::DepartmentAdministratorsRelationAccessLevel> accessLevels_;
    AdminAccessLevel pageAccessLevelFull_{};
    AdminAccessLevel pageAccessLevelNoAccess_{};

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, accessLevels_),
            ORVANE_FIELD(Archive, pageAccessLevelFull_),
            ORVANE_FIELD(Archive, pageAccessLevelNoAccess_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DepartmentAdministratorAccess)
