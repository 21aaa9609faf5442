#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class UploadLogStatus : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3,
    Value4 = 4
};
} // namespace orvane::db
ORVANE_DB_ENUM(UploadLogStatus, Plain, {0, "UploadLogStatus0"}, {1, "UploadLogStatus1"}, {2, "UploadLogStatus2"}, {3, "UploadLogStatus3"}, {4, "UploadLogStatus4"})
