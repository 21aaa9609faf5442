#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of IAdditionalAPIService, one row each (ServiceMethodRows.h).
#define ORVANE_ADDITIONAL_METHODS(RESULT_METHOD, VOID_METHOD)                                                       \
    RESULT_METHOD(bool, isMigratedCompanyManagement, groupa::additional::isMigratedCompanyManagement,               \
                  (orvane::common::CallerContext, context))                                                          \
    RESULT_METHOD(bool, isDocker, groupa::additional::isDocker, ())                                                  \
    RESULT_METHOD(orvane::common::LatestRepositoryVersion, getLatestRepositoryData,                                  \
                  groupa::additional::getLatestRepositoryData, ())                                                   \
    RESULT_METHOD(QList<orvane::common::ReleaseNote>, getReleaseNotes, groupa::additional::getReleaseNotes,           \
                  (orvane::common::CallerContext, context))                                                          \
    RESULT_METHOD(QList<orvane::common::LoadedPlugin>, getLoadedBackendPlugins,                                      \
                  groupa::additional::getLoadedBackendPlugins, ())                                                   \
    RESULT_METHOD(orvane::common::EmailLogPageData, getDataForEmailLogPage, groupa::additional::getDataForEmailLogPage, \
                  (bool, filterOnly), (orvane::common::CallerContext, context), (QDateTime, fromFilter),             \
                  (QDateTime, toFilter), (QList<int>, reportRuleIds), (QList<int>, recipientIds),                    \
                  (QList<orvane::db::AutomatedReportLogEntryStatus>, statuses))                                      \
    VOID_METHOD(removeSnapshots, groupa::additional::removeSnapshots, (QList<int>, logEntryIDs))                     \
    VOID_METHOD(removeAutomatedLogEntries, groupa::additional::removeAutomatedLogEntries, (QList<int>, logEntryIDs)) \
    VOID_METHOD(removeOldCacheEntries, groupa::additional::removeOldCacheEntries,                                    \
                (orvane::common::CallerContext, context))
