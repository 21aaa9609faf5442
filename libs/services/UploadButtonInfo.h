#pragma once

#include <QMetaType>

namespace orvane::common {

// The state of the upload button: whether configuration changes wait for an upload.
struct UploadButtonInfo
{
    bool hasPendingChanges_ = false;
    int pendingChangeCount_ = 0;
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::UploadButtonInfo)
