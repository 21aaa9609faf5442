#pragma once

#include "remote/groupm/MonitorRequestTypes.h"
#include "remote/core/RequestRow.h"

// Request rows of "MobileAPIService": one argument record and serializer per remote method.
#define ORVANE_GM_MOBILE_ROWS(REQUEST, EMPTY) \
    REQUEST("MobileAPIService", getAdminInitialData, None, (Context, context), (DateTimeOrNull, lastVersion)) \
    EMPTY("MobileAPIService", getSupportedLanguages) \
    REQUEST("MobileAPIService", getDictionary, None, (QString, cultureName), (DateTimeOrNull, lastVersion)) \
    REQUEST("MobileAPIService", getEvacuationStatus, None, (OptInt, areaId), (OptDateTime, lastVersion)) \
    REQUEST("MobileAPIService", getAllEvacuations, None, (OptDateTime, lastVersion)) \
    REQUEST("MobileAPIService", registerEvacuatedUser, None, (int, userId), (Context, context)) \
    REQUEST("MobileAPIService", getFaqContent, None, (QString, cultureName))

namespace orvane::remote::groupm::mobile {

ORVANE_GM_MOBILE_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupm::mobile
