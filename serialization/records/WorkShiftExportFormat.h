#pragma once

#include "libs/common/ReportEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// The options of the shift-calendar export.
struct WorkShiftExportFormat
{
    WorkShiftFormat shiftFormat_{};
    WorkShiftExportIncludes exportIncludes_{};
    bool includeGuessedShifts = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, shiftFormat_),
            ORVANE_FIELD(Archive, exportIncludes_),
            ORVANE_FIELD(Archive, includeGuessedShifts),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::WorkShiftExportFormat)
