#pragma once

#include "libs/common/DeviceEnums.h"

#include <QString>

namespace orvane::client::core {

// Card numbers are stored as decimal text. A display format "F<h>h<d>d…" names groups from the
// most significant end: each group takes 4·h bits of the number and shows them as a decimal
// number of d digits, zero padded; groups are joined by "-". Bits above the groups are dropped.
// F8h10d shows 4294967295 as "4294967295", F2h10d4h10d shows 16909060 (0x01020304) as
// "0000000002-0000000772" (0x02 and 0x0304).
class CardNumberFormatter
{
public:
    // A text that is no unsigned decimal number is returned unchanged.
    static QString format(const QString& number, common::CardDisplayFormat format);
};

} // namespace orvane::client::core
