#pragma once

#include "libs/common/DeviceEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One error found in an imported file, at a row and column.
struct ImportErrorErrors
{
    int row_ = 0;
    int column_ = 0;
    ImportExportErrorCodes code_{};
    QString InvalidValue_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, row_),
            ORVANE_FIELD(Archive, column_),
            ORVANE_FIELD(Archive, code_),
            ORVANE_FIELD(Archive, InvalidValue_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ImportErrorErrors)
