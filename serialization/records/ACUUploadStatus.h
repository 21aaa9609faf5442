#pragma once

#include "serialization/values/FieldTable.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace orvane::common {

// The state of a configuration upload to one controller, as the upload service reports it.
struct ACUUploadStatus
{
    QString message_;
    bool isEnded_ = false;
    bool hasFailure_ = false;
    QStringList warnings_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, message_),
            ORVANE_FIELD(Archive, isEnded_),
            ORVANE_FIELD(Archive, hasFailure_),
            ORVANE_FIELD(Archive, warnings_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ACUUploadStatus)
