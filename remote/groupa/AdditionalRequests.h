#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupa/GroupARequestTypes.h"

// Request rows of "AdditionalAPIService": one argument record and serializer per remote method.
#define ORVANE_GA_ADDITIONAL_ROWS(REQUEST, EMPTY) \
    REQUEST("AdditionalAPIService", getDataForEmailLogPage, None, (bool, filterOnly), (Context, context), (OptDateTime, fromFilter), \
            (OptDateTime, toFilter), (OptIntList, reportRuleIds), (OptIntList, recipientIds), \
            (ReportLogStatusList, statuses)) \
    EMPTY("AdditionalAPIService", getLatestRepositoryData) \
    EMPTY("AdditionalAPIService", getLoadedBackendPlugins) \
    REQUEST("AdditionalAPIService", getReleaseNotes, None, (Context, context)) \
    EMPTY("AdditionalAPIService", isDocker) \
    REQUEST("AdditionalAPIService", isMigratedCompanyManagement, None, (Context, context)) \
    REQUEST("AdditionalAPIService", removeAutomatedLogEntries, None, (IntList, logEntryIDs)) \
    REQUEST("AdditionalAPIService", removeOldCacheEntries, None, (Context, context)) \
    REQUEST("AdditionalAPIService", removeSnapshots, None, (IntList, logEntryIDs))

namespace orvane::remote::groupa::additional {

ORVANE_GA_ADDITIONAL_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::additional
