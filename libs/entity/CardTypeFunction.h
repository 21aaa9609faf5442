#pragma once

// No value names are known for this enumeration yet: the values carry placeholder names
// until a screen that shows them names them.
#include "libs/entity/EntityEnums.h"

namespace orvane::db {
enum class CardTypeFunction : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3,
    Value4 = 4,
    Value5 = 5,
    Value6 = 6,
    Value7 = 7,
    Value8 = 8,
    Value9 = 9,
    Value10 = 10,
    Value11 = 11,
    Value12 = 12
};
} // namespace orvane::db
ORVANE_DB_ENUM(CardTypeFunction, Plain, {0, "CardTypeFunction0"}, {1, "CardTypeFunction1"}, {2, "CardTypeFunction2"}, {3, "CardTypeFunction3"}, {4, "CardTypeFunction4"}, {5, "CardTypeFunction5"}, {6, "CardTypeFunction6"}, {7, "CardTypeFunction7"}, {8, "CardTypeFunction8"}, {9, "CardTypeFunction9"}, {10, "CardTypeFunction10"}, {11, "CardTypeFunction11"}, {12, "CardTypeFunction12"})
