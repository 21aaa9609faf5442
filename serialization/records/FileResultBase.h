#pragma once

#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace orvane::common {

// A file the server produced: name, language, bytes and further named values.
struct FileResultBase
{
    QString name_;
    QString language_;
    QByteArray data_;
    QMap<QString, QVariant> metaData_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, name_),
            ORVANE_FIELD(Archive, language_),
            ORVANE_FIELD(Archive, data_),
            ORVANE_FIELD(Archive, metaData_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FileResultBase)
