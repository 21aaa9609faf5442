#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupa/GroupARequestTypes.h"

// Request rows of "AdvancedControlAPIService": one argument record and serializer per remote method.
#define ORVANE_GA_ADVANCED_CONTROL_ROWS(REQUEST, EMPTY) \
    REQUEST("AdvancedControlAPIService", activateAllAntipassbackAreas, None, (bool, active), (Context, context)) \
    REQUEST("AdvancedControlAPIService", activateAllBagcheckConfigs, None, (bool, active), (Context, context)) \
    REQUEST("AdvancedControlAPIService", activateAllHeadcountAreas, None, (bool, active), (Context, context)) \
    REQUEST("AdvancedControlAPIService", activateAllInterlockConfigs, None, (bool, active), (Context, context)) \
    REQUEST("AdvancedControlAPIService", activateAllMasterlockAreas, None, (bool, active), (Context, context)) \
    REQUEST("AdvancedControlAPIService", activateAllMulticardConfigs, None, (bool, active), (Context, context)) \
    REQUEST("AdvancedControlAPIService", cancelPatrolTraversals, None, (IntList, patrolTraversalIds), (QString, comment), (Context, context)) \
    EMPTY("AdvancedControlAPIService", getAvailableZonesForGlobalFunctions) \
    EMPTY("AdvancedControlAPIService", getDataForAntiPassbackPage) \
    EMPTY("AdvancedControlAPIService", getDataForBagcheckPage) \
    EMPTY("AdvancedControlAPIService", getDataForHeadcountPage) \
    EMPTY("AdvancedControlAPIService", getDataForInterlockPage) \
    EMPTY("AdvancedControlAPIService", getDataForMasterlockPage) \
    EMPTY("AdvancedControlAPIService", getDataForMulticardPage) \
    EMPTY("AdvancedControlAPIService", getDataForParkingPage) \
    REQUEST("AdvancedControlAPIService", getDataForPatrolInitiationDialog, None, (Context, context)) \
    REQUEST("AdvancedControlAPIService", getDataForPatrolLogTab, None, (Context, context)) \
    REQUEST("AdvancedControlAPIService", getDataForPatrolNotificationsWidget, None, (Context, context)) \
    EMPTY("AdvancedControlAPIService", getDataForPatrolPage) \
    REQUEST("AdvancedControlAPIService", getDataForPatrolRoutesTab, None, (Context, context)) \
    REQUEST("AdvancedControlAPIService", getPatrolTraversalData_1, None, (QDateTime, fromFilter), (QDateTime, toFilter), (IntList, routeIds), \
            (IntList, guardUserIds), (IntList, guardGroupIds), (TraversalStatusList, statusFilter), (Context, context)) \
    REQUEST("AdvancedControlAPIService", getPatrolTraversalData_2, None, (IntList, traversalIds), (Context, context)) \
    REQUEST("AdvancedControlAPIService", initiatePatrolTraversals, None, (IntList, patrolRouteIds), (Context, context)) \
    REQUEST("AdvancedControlAPIService", listenTraversalUpdates, None, (IdsCallback, callback), (IntList, updatedTraversalIds)) \
    REQUEST("AdvancedControlAPIService", resetAllLocations, None, (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForAntipassbackPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForBagcheckPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForHeadcountPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForInterlockPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForMasterlockPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForMulticardPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AdvancedControlAPIService", saveDataForPatrolRoutesTab, None, (DataSetPtr, modifiedData), (Context, context))

namespace orvane::remote::groupa::advancedcontrol {

ORVANE_GA_ADVANCED_CONTROL_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::advancedcontrol
