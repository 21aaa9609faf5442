#pragma once

#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>

namespace orvane::common {

// The reply to a worktime terminal's heartbeat: the operations scheduled for it.
struct TerminalHeartbeatResponse
{
    bool getStatus_ = false;
    bool getLog_ = false;
    bool updateFirmware_ = false;
    bool rebootDevice_ = false;
    bool resetDatabase_ = false;
    bool systemPasswordChanged_ = false;
    bool resetAndUpload_ = false;
    unsigned lastEvent_ = 0;
    unsigned lastEventMetaData_ = 0;
    QDateTime date_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, getStatus_),
            ORVANE_FIELD(Archive, getLog_),
            ORVANE_FIELD(Archive, updateFirmware_),
            ORVANE_FIELD(Archive, rebootDevice_),
            ORVANE_FIELD(Archive, resetDatabase_),
            ORVANE_FIELD(Archive, systemPasswordChanged_),
            ORVANE_FIELD(Archive, resetAndUpload_),
            ORVANE_FIELD(Archive, lastEvent_),
            ORVANE_FIELD(Archive, lastEventMetaData_),
            ORVANE_FIELD(Archive, date_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TerminalHeartbeatResponse)
