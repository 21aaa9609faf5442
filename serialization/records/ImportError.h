#pragma once

#include "serialization/records/ImportErrorErrors.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The outcome of checking an import file before importing it.
struct ImportError
{
    QList<ImportErrorErrors> errors_;
    int toCreate_ = 0;
    int toUpdate_ = 0;
    QString importLanguage_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, errors_),
            ORVANE_FIELD(Archive, toCreate_),
            ORVANE_FIELD(Archive, toUpdate_),
            ORVANE_FIELD(Archive, importLanguage_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ImportError)
