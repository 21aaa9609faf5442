#pragma once

#include <QDateTime>
#include <QMetaType>

namespace orvane::common {

// The state of the upload button: whether configuration changes wait for an upload, when the
// delayed upload is scheduled, and whether an upload runs.
struct UploadButtonInfo
{
    bool changesWaiting_ = false;
    QDateTime schedule_;
    bool inProgress_ = false;
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::UploadButtonInfo)
