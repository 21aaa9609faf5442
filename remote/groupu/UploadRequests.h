#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupu/GroupURequestTypes.h"

// Request rows of "UploadAPIService": one argument record and serializer per remote method, members in body
// order.
#define ORVANE_GU_UPLOAD_ROWS(REQUEST, EMPTY) \
    REQUEST("UploadAPIService", initUpload, None, (IntList, acuIds), (Context, context), (QueuedCallback, queuedCallback)) \
    REQUEST("UploadAPIService", cancelUpload, None, (IntList, acuIds), (Context, context)) \
    REQUEST("UploadAPIService", cancelUploadRequest, None, (Context, context), (QUuid, token)) \
    EMPTY("UploadAPIService", isUploading) \
    REQUEST("UploadAPIService", isAcuUploading, None, (int, acuId)) \
    EMPTY("UploadAPIService", getUploadingAcuIds) \
    REQUEST("UploadAPIService", immediateUpload, None, (IntList, cardIds), (IntList, userIds), (IntList, groupIds), (Context, context), (UploadCallbackOrNull, callback)) \
    EMPTY("UploadAPIService", getDataForUploadButton) \
    REQUEST("UploadAPIService", getDataForUploadPage, None, (Context, context)) \
    REQUEST("UploadAPIService", getPendingChangeData, None, (Context, context)) \
    REQUEST("UploadAPIService", getDataForUploadDialog, None, (Context, context)) \
    REQUEST("UploadAPIService", getUploadStatus, None, (Context, context), (IdsOrNone, acuIds)) \
    EMPTY("UploadAPIService", getUploadSchedule) \
    REQUEST("UploadAPIService", scheduleUpload, None, (QDateTime, dateTime), (Context, context)) \
    REQUEST("UploadAPIService", getDataForUploadHistoryPage, None, (QDateTime, dateFrom), (QDateTime, dateTo), (UploadMethodList, methods), (IntList, acuIds), (IntList, adminIds), (Context, context), (OptLimit, limit), (UploadLogOrderOrNone, order), (FalseByDefault, includeFilterData)) \
    REQUEST("UploadAPIService", getDataForViewUploadChangesDialog, None, (int, transactionId), (Context, context)) \
    EMPTY("UploadAPIService", resetPendingChangeCache) \
    EMPTY("UploadAPIService", getPendingChangeCache)

namespace orvane::remote::groupu::upload {

ORVANE_GU_UPLOAD_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupu::upload
