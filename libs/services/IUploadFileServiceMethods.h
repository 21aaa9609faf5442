#pragma once

#include "libs/services/ServiceMethodRows.h"
#include "libs/services/UsersServiceTypes.h"

// The remote methods of IUploadFileService in interface order, one row each (ServiceMethodRows.h).
#define ORVANE_UPLOAD_FILE_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(QByteArray, getUserImage, groupu::files::getUserImage, (int, userId)) \
    RESULT_METHOD(QUuid, storeFile, groupu::files::storeFile, (QByteArray, data)) \
    RESULT_METHOD(QByteArray, getFile, groupu::files::getFile, (QUuid, uuid)) \
    VOID_METHOD(removeFile, groupu::files::removeFile, (QUuid, uuid))
