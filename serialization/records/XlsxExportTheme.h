#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The branding of a spreadsheet the server produces.
struct XlsxExportTheme
{
    QString productName_;
    QString backgroundColor_;
    QString publisher_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, productName_),
            ORVANE_FIELD(Archive, backgroundColor_),
            ORVANE_FIELD(Archive, publisher_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::XlsxExportTheme)
