#pragma once

#include "libs/common/DeviceEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The state of one checkpoint within a patrol traversal; durations in seconds.
struct PatrolCheckpointData
{
    QDateTime timestamp_;
    int readerId_ = 0;
    QString readerName_;
    PatrolCheckpointState state_{};
    int timeLimit_ = 0;
    int timeItTook_ = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, timestamp_),
            ORVANE_FIELD(Archive, readerId_),
            ORVANE_FIELD(Archive, readerName_),
            ORVANE_FIELD(Archive, state_),
            ORVANE_FIELD(Archive, timeLimit_),
            ORVANE_FIELD(Archive, timeItTook_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PatrolCheckpointData)
