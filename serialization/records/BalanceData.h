#pragma once

#include "serialization/records/BalanceDataBase.h"

#include <QMetaType>

namespace orvane::common {

// A user's balance on one day; its data travels through BalanceDataBase's table.
struct BalanceData : public BalanceDataBase
{
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::BalanceData)
