#pragma once

#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// One firmware image of a worktime terminal.
struct TerminalFirmware
{
    QByteArray data_;
    int length_ = 0;
    QString version_;
    std::experimental::optional<bool> deleteData_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, data_),
            ORVANE_FIELD(Archive, length_),
            ORVANE_FIELD(Archive, version_),
            ORVANE_FIELD(Archive, deleteData_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalFirmware)
