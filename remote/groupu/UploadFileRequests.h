#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupu/GroupURequestTypes.h"

// Request rows of "UploadFileService": one argument record and serializer per remote method, members in body
// order.
#define ORVANE_GU_UPLOAD_FILE_ROWS(REQUEST, EMPTY) \
    REQUEST("UploadFileService", getUserImage, None, (int, userId)) \
    REQUEST("UploadFileService", storeFile, None, (QByteArray, data)) \
    REQUEST("UploadFileService", getFile, None, (QUuid, uuid)) \
    REQUEST("UploadFileService", removeFile, None, (QUuid, uuid))

namespace orvane::remote::groupu::files {

ORVANE_GU_UPLOAD_FILE_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupu::files
