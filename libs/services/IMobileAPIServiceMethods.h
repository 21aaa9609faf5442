#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of IMobileAPIService in interface order, one row each (ServiceMethodRows.h).
#define ORVANE_MOBILE_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(orvane::common::AdminInitialContent, getAdminInitialData, groupm::mobile::getAdminInitialData, (orvane::common::CallerContext, context), (QDateTime, lastVersion)) \
    RESULT_METHOD(QList<orvane::common::Culture>, getSupportedLanguages, groupm::mobile::getSupportedLanguages, ()) \
    RESULT_METHOD(orvane::common::Dictionary, getDictionary, groupm::mobile::getDictionary, (QString, cultureName), (QDateTime, lastVersion)) \
    RESULT_METHOD(orvane::common::EvacuationData, getEvacuationStatus, groupm::mobile::getEvacuationStatus, (std::experimental::optional<int>, areaId), (std::experimental::optional<QDateTime>, lastVersion)) \
    RESULT_METHOD(QList<orvane::common::EvacuationData>, getAllEvacuations, groupm::mobile::getAllEvacuations, (std::experimental::optional<QDateTime>, lastVersion)) \
    VOID_METHOD(registerEvacuatedUser, groupm::mobile::registerEvacuatedUser, (int, userId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<orvane::common::FAQCategory>, getFaqContent, groupm::mobile::getFaqContent, (QString, cultureName))
