#pragma once

#include "libs/services/ServiceMethodRows.h"
#include "libs/services/UsersServiceTypes.h"

// The remote methods of IUploadAPIService in interface order, one row each (ServiceMethodRows.h).
#define ORVANE_UPLOAD_METHODS(RESULT_METHOD, VOID_METHOD) \
    VOID_METHOD(initUpload, groupu::upload::initUpload, (QList<int>, acuIds), (orvane::common::CallerContext, context), (orvane::common::QueuedUploadCallback, queuedCallback)) \
    VOID_METHOD(cancelUpload, groupu::upload::cancelUpload, (QList<int>, acuIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(cancelUploadRequest, groupu::upload::cancelUploadRequest, (orvane::common::CallerContext, context), (QUuid, token)) \
    RESULT_METHOD(bool, isUploading, groupu::upload::isUploading, ()) \
    RESULT_METHOD(bool, isAcuUploading, groupu::upload::isAcuUploading, (int, acuId)) \
    RESULT_METHOD(QList<int>, getUploadingAcuIds, groupu::upload::getUploadingAcuIds, ()) \
    VOID_METHOD(immediateUpload, groupu::upload::immediateUpload, (QList<int>, cardIds), (QList<int>, userIds), (QList<int>, groupIds), (orvane::common::CallerContext, context), (orvane::common::UploadCallback, callback)) \
    RESULT_METHOD(orvane::common::UploadButtonInfo, getDataForUploadButton, groupu::upload::getDataForUploadButton, ()) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForUploadPage, groupu::upload::getDataForUploadPage, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::PendingChangeDataMap, getPendingChangeData, groupu::upload::getPendingChangeData, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForUploadDialog, groupu::upload::getDataForUploadDialog, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::UploadStatusMap, getUploadStatus, groupu::upload::getUploadStatus, (orvane::common::CallerContext, context), (QList<int>, acuIds)) \
    RESULT_METHOD(QDateTime, getUploadSchedule, groupu::upload::getUploadSchedule, ()) \
    VOID_METHOD(scheduleUpload, groupu::upload::scheduleUpload, (QDateTime, dateTime), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::UploadLogPage, getDataForUploadHistoryPage, groupu::upload::getDataForUploadHistoryPage, (QDateTime, dateFrom), (QDateTime, dateTo), (QList<orvane::db::UploadLogMethod>, methods), (QList<int>, acuIds), (QList<int>, adminIds), (orvane::common::CallerContext, context), (orvane::common::OptionalLimit, limit), (QList<orvane::db::UploadLogQuery::getProjectionForUploadLogOrdering>, order), (bool, includeFilterData)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForViewUploadChangesDialog, groupu::upload::getDataForViewUploadChangesDialog, (int, transactionId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(resetPendingChangeCache, groupu::upload::resetPendingChangeCache, ()) \
    RESULT_METHOD(orvane::common::PendingChangeCache, getPendingChangeCache, groupu::upload::getPendingChangeCache, ())
