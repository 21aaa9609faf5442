#pragma once

#include "libs/serialization/EnumNameTable.h"

#include <QMetaType>

namespace orvane::common {

// Which column of an imported worktime file names the user.
enum class WorktimeImportIdentifier : int
{
    UserId = 0,
    CardNumber = 1,
    TaxNumber = 2,
    EmployeeNumber = 3,
};

} // namespace orvane::common

SQND_ENUM_NAMES(orvane::common::WorktimeImportIdentifier, Plain, {0, "UserId"}, {1, "CardNumber"}, {2, "TaxNumber"},
                {3, "EmployeeNumber"})

Q_DECLARE_METATYPE(orvane::common::WorktimeImportIdentifier)
