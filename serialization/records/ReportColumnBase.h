#pragma once

#include "libs/common/ReportEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One column of a worktime report.
struct ReportColumnBase
{
    ReportColumnTypes columnType_{};
    int additionalData_ = 0;
    ReportLevel reportLevel_{};
    QString customHeader_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, columnType_),
            ORVANE_FIELD(Archive, additionalData_),
            ORVANE_FIELD(Archive, reportLevel_),
            ORVANE_FIELD(Archive, customHeader_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ReportColumnBase)
