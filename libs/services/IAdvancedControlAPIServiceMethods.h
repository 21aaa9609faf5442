#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of IAdvancedControlAPIService in interface order, one row each
// (ServiceMethodRows.h). The two getPatrolTraversalData forms go out as "_2" (ids) and "_1" (filters).
#define ORVANE_ADVANCED_CONTROL_METHODS(RESULT_METHOD, VOID_METHOD)                                                   \
    RESULT_METHOD(QSet<std::shared_ptr<orvane::db::AccessZone>>, getAvailableZonesForGlobalFunctions,                 \
            groupa::advancedcontrol::getAvailableZonesForGlobalFunctions, ())                                         \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAntiPassbackPage,                               \
            groupa::advancedcontrol::getDataForAntiPassbackPage, ())                                                  \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForMasterlockPage,                                 \
            groupa::advancedcontrol::getDataForMasterlockPage, ())                                                    \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForHeadcountPage,                                  \
            groupa::advancedcontrol::getDataForHeadcountPage, ())                                                     \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForMulticardPage,                                  \
            groupa::advancedcontrol::getDataForMulticardPage, ())                                                     \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForParkingPage,                                    \
            groupa::advancedcontrol::getDataForParkingPage, ())                                                       \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForBagcheckPage,                                   \
            groupa::advancedcontrol::getDataForBagcheckPage, ())                                                      \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForPatrolPage,                                     \
            groupa::advancedcontrol::getDataForPatrolPage, ())                                                        \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForInterlockPage,                                  \
            groupa::advancedcontrol::getDataForInterlockPage, ())                                                     \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForPatrolRoutesTab,                                \
            groupa::advancedcontrol::getDataForPatrolRoutesTab, (orvane::common::CallerContext, context))             \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForPatrolLogTab,                                   \
            groupa::advancedcontrol::getDataForPatrolLogTab, (orvane::common::CallerContext, context))                \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForPatrolNotificationsWidget,                      \
            groupa::advancedcontrol::getDataForPatrolNotificationsWidget, (orvane::common::CallerContext, context))   \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForPatrolInitiationDialog,                         \
            groupa::advancedcontrol::getDataForPatrolInitiationDialog, (orvane::common::CallerContext, context))      \
    RESULT_METHOD(orvane::common::PatrolTraversalResult, getPatrolTraversalData,                                      \
            groupa::advancedcontrol::getPatrolTraversalData_2, (QList<int>, traversalIds),                            \
            (orvane::common::CallerContext, context))                                                                 \
    RESULT_METHOD(orvane::common::PatrolTraversalResult, getPatrolTraversalData,                                      \
            groupa::advancedcontrol::getPatrolTraversalData_1, (QDateTime, fromFilter), (QDateTime, toFilter),        \
            (QList<int>, routeIds), (QList<int>, guardUserIds), (QList<int>, guardGroupIds),                          \
            (QList<orvane::db::PatrolRouteTraversalStatus>, statusFilter), (orvane::common::CallerContext, context))  \
    VOID_METHOD(listenTraversalUpdates, groupa::advancedcontrol::listenTraversalUpdates,                              \
            (std::shared_ptr<orvane::common::Callback<QList<int>>>, callback), (QList<int>, updatedTraversalIds))     \
    VOID_METHOD(saveDataForAntipassbackPage, groupa::advancedcontrol::saveDataForAntipassbackPage,                    \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(saveDataForHeadcountPage, groupa::advancedcontrol::saveDataForHeadcountPage,                          \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(saveDataForInterlockPage, groupa::advancedcontrol::saveDataForInterlockPage,                          \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(saveDataForMasterlockPage, groupa::advancedcontrol::saveDataForMasterlockPage,                        \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(saveDataForMulticardPage, groupa::advancedcontrol::saveDataForMulticardPage,                          \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(saveDataForBagcheckPage, groupa::advancedcontrol::saveDataForBagcheckPage,                            \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(saveDataForPatrolRoutesTab, groupa::advancedcontrol::saveDataForPatrolRoutesTab,                      \
            (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))       \
    VOID_METHOD(activateAllAntipassbackAreas, groupa::advancedcontrol::activateAllAntipassbackAreas, (bool, active),  \
            (orvane::common::CallerContext, context))                                                                 \
    VOID_METHOD(activateAllHeadcountAreas, groupa::advancedcontrol::activateAllHeadcountAreas, (bool, active),        \
            (orvane::common::CallerContext, context))                                                                 \
    VOID_METHOD(activateAllInterlockConfigs, groupa::advancedcontrol::activateAllInterlockConfigs, (bool, active),    \
            (orvane::common::CallerContext, context))                                                                 \
    VOID_METHOD(activateAllMasterlockAreas, groupa::advancedcontrol::activateAllMasterlockAreas, (bool, active),      \
            (orvane::common::CallerContext, context))                                                                 \
    VOID_METHOD(activateAllBagcheckConfigs, groupa::advancedcontrol::activateAllBagcheckConfigs, (bool, active),      \
            (orvane::common::CallerContext, context))                                                                 \
    VOID_METHOD(activateAllMulticardConfigs, groupa::advancedcontrol::activateAllMulticardConfigs, (bool, active),    \
            (orvane::common::CallerContext, context))                                                                 \
    VOID_METHOD(initiatePatrolTraversals, groupa::advancedcontrol::initiatePatrolTraversals, (QList<int>,             \
            patrolRouteIds), (orvane::common::CallerContext, context))                                                \
    VOID_METHOD(cancelPatrolTraversals, groupa::advancedcontrol::cancelPatrolTraversals, (QList<int>,                 \
            patrolTraversalIds), (QString, comment), (orvane::common::CallerContext, context))                        \
    VOID_METHOD(resetAllLocations, groupa::advancedcontrol::resetAllLocations, (orvane::common::CallerContext,        \
            context))
