#pragma once

#include "serialization/records/TerminalFirmware.h"
#include "serialization/values/FieldTable.h"

#include <QMetaType>

namespace orvane::common {

// Both images of a worktime-terminal firmware, whole.
struct TerminalFirmwareBundle
{
    TerminalFirmware application_;
    TerminalFirmware extension_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, application_),
            ORVANE_FIELD(Archive, extension_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalFirmwareBundle)
