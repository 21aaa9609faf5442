#pragma once

#include "serialization/records/ReportColumn.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The parameters of the customer-specific export "QWILExport".
struct QWILExportParams
{
    QString companyName_;
    QString taxNumber_;
    int activityCodeId_ = 0;
    QList<ReportColumn> columns_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, companyName_),
            ORVANE_FIELD(Archive, taxNumber_),
            ORVANE_FIELD(Archive, activityCodeId_),
            ORVANE_FIELD(Archive, columns_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::QWILExportParams)
