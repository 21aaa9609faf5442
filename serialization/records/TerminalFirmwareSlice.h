#pragma once

#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QMetaType>

namespace orvane::common {

// One slice of a terminal firmware image.
struct TerminalFirmwareSlice
{
    int sliceIndex_ = 0;
    QByteArray sliceData_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, sliceIndex_),
            ORVANE_FIELD(Archive, sliceData_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalFirmwareSlice)
