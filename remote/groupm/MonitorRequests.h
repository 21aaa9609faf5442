#pragma once

#include "remote/groupm/MonitorRequestTypes.h"
#include "remote/core/RequestRow.h"

// Request rows of "MonitorAPIService": one argument record and serializer per remote method, members in
// body order. "userLastLoactionsUpdated" is spelled as the server reads it.
#define ORVANE_GM_MONITOR_ROWS(REQUEST, EMPTY) \
    REQUEST("MonitorAPIService", getDataForMonitoringPage, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForMonitorProfileDialog, None, (OptInt, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", saveDataForMonitorProfileDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("MonitorAPIService", removeMonitorProfile, None, (int, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForMonitoringWidget, None, (OptInt, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForAlertsManager, None, (Context, context), (OptInt, profileId), (IdsOrNone, eventIds), (TrueByDefault, showSystemEvents), (DateTimeOrNull, fromAcuDateTime), (DateTimeOrNull, fromServerDateTime)) \
    REQUEST("MonitorAPIService", getLastEvents, None, (OptInt, profileId), (Context, context), (IdsOrNone, eventIds), (TrueByDefault, showSystemEvents), (DateTimeOrNull, fromAcuDateTime), (DateTimeOrNull, fromServerDateTime), (IdsOrNone, doorIds), (IdsOrNone, readerIds), (IdsOrNone, terminalIds), (IdsOrNone, userIds), (OptLimit, limit)) \
    REQUEST("MonitorAPIService", getLastEventsByCode, None, (Context, context), (IntSet, eventCodes), (IdsOrNone, eventIds), (TrueByDefault, showSystemEvents), (DateTimeOrNull, fromAcuDateTime), (DateTimeOrNull, fromServerDateTime), (IdsOrNone, doorIds), (IdsOrNone, readerIds), (IdsOrNone, terminalIds), (IdsOrNone, userIds), (OptLimit, limit)) \
    REQUEST("MonitorAPIService", getLastAlerts, None, (OptInt, profileId), (Context, context), (IdsOrNone, eventIds), (TrueByDefault, showSystemEvents), (DateTimeOrNull, fromAcuDateTime), (DateTimeOrNull, fromServerDateTime), (IdsOrNone, doorIds), (IdsOrNone, readerIds), (IdsOrNone, terminalIds), (IdsOrNone, userIds), (OptLimit, limit)) \
    REQUEST("MonitorAPIService", getCamerasForDoor, None, (int, doorId), (bool, onlyIfShowOnAlert), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForAlertViewer, None, (IntList, doorIds), (Context, context)) \
    REQUEST("MonitorAPIService", getLocationOfPeople, None, (DateTimeOrNull, lastVersion)) \
    EMPTY("MonitorAPIService", getCollectingEvents) \
    REQUEST("MonitorAPIService", getDataForPinnedDoors, None, (OptInt, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForEventListPage, None, (QDateTime, dateFrom), (QDateTime, dateTo), (EventCodeList, codes), (OptBool, isWithRecordings), (OptBool, isAlert), (IntList, zoneIds), (IntList, doorIds), (IntList, readerIds), (IntList, terminalIds), (IntList, userIds), (IntList, accessGroupIds), (IntList, departmentIds), (IntList, guestTypeIds), (Context, context), (TrueByDefault, showNullAccessGroup), (TrueByDefault, showNullDepartment), (TrueByDefault, showSystemEvents), (OptLimit, limit), (EventListOrder, order), (FalseByDefault, includeFilterData)) \
    REQUEST("MonitorAPIService", exportEventListPage, None, (Formats, formats), (QDateTime, dateFrom), (QDateTime, dateTo), (EventCodeList, codes), (OptBool, isAlert), (IntList, zoneIds), (IntList, doorIds), (IntList, readerIds), (IntList, terminalIds), (IntList, userIds), (IntList, accessGroupIds), (IntList, departmentIds), (IntList, guestTypeIds), (Theme, theme), (Context, context), (TrueByDefault, showNullAccessGroup), (TrueByDefault, showNullDepartment), (TrueByDefault, showSystemEvents), (EventListOrder, order)) \
    REQUEST("MonitorAPIService", saveDataForDailyActivityExportDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForDailyActivitiesDialog, None, (Context, context)) \
    REQUEST("MonitorAPIService", exportDailyActivities, None, (Formats, formats), (QDate, dateFrom), (QDate, dateTo), (IntList, userIds), (Theme, theme), (Context, context), (bool, tabbedDocument)) \
    REQUEST("MonitorAPIService", getDataForDoorsAndMapsPage, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForDoorListTabPage, None, (bool, needsPrivileges), (Context, context), (OptInt, doorId)) \
    REQUEST("MonitorAPIService", getDataForDoorDatasheet, None, (bool, needsPrivileges), (Context, context), (int, doorId)) \
    REQUEST("MonitorAPIService", getDataForMapEditorWidget, None, (Context, context), (OptInt, mapId)) \
    REQUEST("MonitorAPIService", saveDataForMapEditorWidget, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("MonitorAPIService", deleteMap, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForPersonLocationPage, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForLocationProfileDialog, None, (OptInt, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", saveDataForLocationProfileDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("MonitorAPIService", deleteLocationProfile, None, (int, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForObservationWidget, None, (int, profileId), (IntList, readerIds), (IntList, terminalIds), (IntList, zoneIds), (IntList, userIds), (IntList, accessGroupIds), (IntList, departmentIds), (IntList, guestTypeIds), (Context, context), (TrueByDefault, showNullAccessGroup), (TrueByDefault, showNullDepartment), (TrueByDefault, showUnknownLocation), (TrueByDefault, showInside), (TrueByDefault, showOutside), (FalseByDefault, showUsersOfOtherCompanies), (OptLimit, limit), (PersonLocationOrder, order), (FalseByDefault, includeFilterData)) \
    REQUEST("MonitorAPIService", getDataForHeadcounts, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForChangeLocationDialog, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForSurveillancePage, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForSurveillanceProfileDialog, None, (OptInt, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", saveDataForSurveillanceProfileDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("MonitorAPIService", deleteSurvellianceProfile, None, (int, profileId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForPublishedCardsTab, None, (CardFunctionList, functions), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForTemporaryCardDialog, None, (OptInt, userId), (Context, context)) \
    REQUEST("MonitorAPIService", publishCards, None, (DataSetPtr, modifiedData), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("MonitorAPIService", recycleCards, None, (IntList, cardIds), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("MonitorAPIService", remoteOpen, None, (int, doorId), (Context, context), (OptInt, direction)) \
    REQUEST("MonitorAPIService", remoteClose, None, (int, doorId), (Context, context)) \
    REQUEST("MonitorAPIService", resetLocation, None, (IntList, userIds), (Context, context)) \
    REQUEST("MonitorAPIService", resetLocationToOutside, None, (IntList, userIds), (OptInt, readerId), (Context, context)) \
    REQUEST("MonitorAPIService", resetLocationToInside, None, (IntList, userIds), (OptInt, readerId), (OptInt, terminalId), (OptInt, zoneId), (Context, context)) \
    REQUEST("MonitorAPIService", openPermanently, None, (int, doorId), (Context, context)) \
    REQUEST("MonitorAPIService", closePermanently, None, (int, doorId), (Context, context)) \
    REQUEST("MonitorAPIService", useDoorProfile, None, (int, doorId), (Context, context)) \
    REQUEST("MonitorAPIService", remoteMasterlock, None, (int, doorId), (OptDirection, dir), (bool, activate), (Context, context)) \
    REQUEST("MonitorAPIService", exportPersonLocations, None, (Formats, formats), (int, profileId), (IntList, readerIds), (IntList, terminalIds), (IntList, zoneIds), (IntList, userIds), (IntList, accessGroupIds), (IntList, departmentIds), (IntList, guestTypeIds), (Context, context), (TrueByDefault, showNullAccessGroup), (TrueByDefault, showNullDepartment), (TrueByDefault, showUnknownLocation), (TrueByDefault, showInside), (TrueByDefault, showOutside), (FalseByDefault, showUsersOfOtherCompanies), (PersonLocationOrder, order)) \
    REQUEST("MonitorAPIService", getAcusStatus, None, (IntList, acuIds), (DateTimeOrNull, lastState)) \
    REQUEST("MonitorAPIService", getDoorsStatus, None, (IntList, doorIds), (DateTimeOrNull, lastState)) \
    REQUEST("MonitorAPIService", getReadersStatus, None, (IntList, readerIds), (DateTimeOrNull, lastState)) \
    REQUEST("MonitorAPIService", getFullDoorStatusData, None, (IntList, doorIds), (DateTimeOrNull, lastState)) \
    REQUEST("MonitorAPIService", getDataForCollapsedUploadDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForCollapsedPeopleInsideDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForCollapsedPeopleOutsideDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForCollapsedLastUploadDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForCollapsedPeopleInsideSummaryDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForExpandedPeopleInsideDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForExpandedPeopleOutsideDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForExpandedLastUploadDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForPendingUploadNotification, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForExpiredCardsNotification, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForExpiredUsersNotification, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForFirmwareUpgradeNotification, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForAcuCommunicationNotification, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForSoftwareUpgradeNotification, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForTutorialDashboardWidget, None, (Context, context)) \
    REQUEST("MonitorAPIService", getDataForStartDisasterPlanManuallyDialog, None, (bool, cancelling), (Context, context)) \
    EMPTY("MonitorAPIService", getExecutingDisasterPlans) \
    REQUEST("MonitorAPIService", startDisasterPlans, None, (IntList, disasterPlanIds), (Context, context)) \
    REQUEST("MonitorAPIService", cancelDisasterPlans, None, (IntList, disasterPlanIds), (QString, comment), (Context, context)) \
    EMPTY("MonitorAPIService", getDataForEvacuationPage) \
    REQUEST("MonitorAPIService", getDataForEvacuationWidget, None, (int, evacuationId), (Context, context)) \
    REQUEST("MonitorAPIService", getDiffDataForEvacuationWidget, None, (int, evacuationId), (IntList, userLastLoactionsUpdated), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForManualEvacuationDialog, None, (Context, context)) \
    REQUEST("MonitorAPIService", getUpdatedDataForEvacuationPage, None, (int, evacuationId), (IntList, userIds), (Context, context)) \
    REQUEST("MonitorAPIService", exportEvacuationReport, None, (int, evacuationId), (IntList, userIds), (Formats, formats), (Context, context)) \
    REQUEST("MonitorAPIService", startEvacuation, None, (IntList, evacuationAreaIds), (Context, context)) \
    REQUEST("MonitorAPIService", cancelEvacuation, None, (int, evacuationId), (QString, comment), (Context, context)) \
    REQUEST("MonitorAPIService", acknowledgeEvacuation, None, (int, evacuationId), (OptText, comment), (Context, context)) \
    REQUEST("MonitorAPIService", resetAllLocations, None, (Context, context)) \
    REQUEST("MonitorAPIService", resetAllLocationsToOutside, None, (OptInt, readerId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForDvrHelper, None, (IntList, ids), (Context, context)) \
    REQUEST("MonitorAPIService", adjustAutoDropoutScheduledTask, None, (Context, context)) \
    REQUEST("MonitorAPIService", deleteOldMovementEvents, None, (Context, context)) \
    REQUEST("MonitorAPIService", startLicensePlateRecognition, None, (int, lprId), (int, channel), (OptInt, timeout), (LprCallback, callback)) \
    REQUEST("MonitorAPIService", stopLicensePlateRecognition, None, (int, lprId), (int, channel)) \
    REQUEST("MonitorAPIService", getDataForPersonTrackingWidget, None, (int, userId), (Context, context)) \
    REQUEST("MonitorAPIService", getViewableCameraIds, None, (Context, context)) \
    REQUEST("MonitorAPIService", getCapturedSnapshotForRecording, None, (int, recordingId), (Context, context)) \
    REQUEST("MonitorAPIService", getCapturedSnapshotForTerminalMetaData, None, (int, metaDataId), (Context, context)) \
    REQUEST("MonitorAPIService", getDataForTruckActivityPage, None, (Context, context), (QDateTime, dateFrom), (QDateTime, dateTo), (QString, plateNumber), (IntList, doorIds), (IntList, readerIds), (IntList, userIds), (IntList, departmentIds), (IntList, truckIds), (IntList, vehicleGroupIds), (IntList, eventTypes), (IntList, companies), (bool, showVehiclesNotInGroups), (bool, mustHaveContainer), (bool, mustHaveLicensePlate), (bool, showNullAccessGroup), (bool, showNullDepartment), (bool, vehicleIsGuest), (OptLimit, limit), (TruckEventsOrder, order), (FalseByDefault, includeFilterData)) \
    REQUEST("MonitorAPIService", getTruckActivityEventCount, None, (Context, context), (QDateTime, dateFrom), (QDateTime, dateTo), (QString, plateNumber), (IntList, doorIds), (IntList, readerIds), (IntList, userIds), (IntList, departmentIds), (IntList, truckIds), (IntList, vehicleGroupIds), (IntList, eventTypes), (IntList, companies), (bool, showVehiclesNotInGroups), (bool, mustHaveContainer), (bool, mustHaveLicensePlate), (bool, showNullAccessGroup), (bool, showNullDepartment), (bool, vehicleIsGuest)) \
    REQUEST("MonitorAPIService", exportTruckActivityPage, None, (Formats, formats), (QDateTime, dateFrom), (QDateTime, dateTo), (QString, plateNumber), (IntList, doorIds), (IntList, readerIds), (IntList, userIds), (IntList, departmentIds), (IntList, truckIds), (IntList, vehicleGroupIds), (IntList, eventTypes), (bool, showVehiclesNotInGroups), (bool, mustHaveContainer), (bool, mustHaveLicensePlate), (bool, withRecognizedLicensePlate), (bool, showNullAccessGroup), (bool, showNullDepartment), (bool, vehicleIsGuest), (Context, context), (TruckEventsOrder, order)) \
    REQUEST("MonitorAPIService", checkUserIsDeletedOrOtherCompany, None, (int, userId), (Context, context))

namespace orvane::remote::groupm::monitor {

ORVANE_GM_MONITOR_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupm::monitor
