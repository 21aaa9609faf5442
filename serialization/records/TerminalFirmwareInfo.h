#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace orvane::common {

// A firmware release for one worktime-terminal type and hardware version.
struct TerminalFirmwareInfo
{
    db::WorktimeTerminalTerminalType terminalType_{};
    int majorHwVer_ = 0;
    QString version_;
    QMap<TerminalFirmwareTarget, QString> resourceFiles_;
    QSet<QString> capabilities_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, terminalType_),
            ORVANE_FIELD(Archive, majorHwVer_),
            ORVANE_FIELD(Archive, version_),
            ORVANE_FIELD(Archive, resourceFiles_),
            ORVANE_FIELD(Archive, capabilities_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalFirmwareInfo)
