#pragma once

#include "libs/common/ReportEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// A report period relative to the current date.
struct RelativeIntervalBase
{
    RelativeIntervals interval_{};

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, interval_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::RelativeIntervalBase)
