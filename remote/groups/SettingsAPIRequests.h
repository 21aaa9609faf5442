#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groups/SettingsRequestTypes.h"

// Request rows of "SettingsAPIService": one argument record and serializer per remote method, members
// in body order. Bodies carrying a device password digest, camera passwords or the SMTP connection
// stay out of the log, as does the camera tab's reply.
#define ORVANE_GS_API_ROWS(REQUEST, EMPTY) \
    EMPTY("SettingsAPIService", getDataForControllersPage) \
    REQUEST("SettingsAPIService", startDiscovery, None, (FalseByDefault, searchLocked)) \
    EMPTY("SettingsAPIService", getNextFreeIP) \
    EMPTY("SettingsAPIService", getFreeIPCount) \
    REQUEST("SettingsAPIService", getDataForEditControllerDialog, None, (OptInt, acuId), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForControllerDatasheet, None, (int, acuId), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForEditControllerDialog, None, (int, acuId), (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForExecuteRulesDialog, None, (Context, context)) \
    REQUEST("SettingsAPIService", exportForDataHandling, None, (QUuid, session), (Context, context)) \
    REQUEST("SettingsAPIService", historicDeletionForDataHandling, None, (QUuid, session), (Context, context)) \
    REQUEST("SettingsAPIService", uploadForDataHandling, None, (QUuid, session), (UploadDoneCallback, callback), (Context, context)) \
    REQUEST("SettingsAPIService", permanentDeletionForDataHandling, None, (QUuid, session), (Context, context)) \
    REQUEST("SettingsAPIService", closeDataHandlingSession, None, (QUuid, session), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForDataHandlingPage, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForDataHandlingPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", registerControllers, None, (AcuList, discoveredAcus), (Context, context)) \
    REQUEST("SettingsAPIService", replaceAcu, None, (int, oldAcuId), (Acu, replacementAcu), (Context, context)) \
    REQUEST("SettingsAPIService", resetAndUploadAcus, None, (IntList, acuIds), (Context, context), (FalseByDefault, ignoreEvents)) \
    REQUEST("SettingsAPIService", removeAcu, None, (IntList, acuIds), (Context, context)) \
    REQUEST("SettingsAPIService", upgradeFirmware, None, (IntList, acuIds), (Context, context), (FirmwareCallbackOrNone, callback)) \
    REQUEST("SettingsAPIService", monitorAcuInitialization, None, (int, acuId)) \
    REQUEST("SettingsAPIService", monitorAcuFirmwareUpgrade, None, (int, acuId)) \
    EMPTY("SettingsAPIService", testCommunication) \
    EMPTY("SettingsAPIService", syncDevicesTime) \
    REQUEST("SettingsAPIService", setDevicePassword, Request, (QByteArray, passwordHash), (Context, context)) \
    REQUEST("SettingsAPIService", rebootAcu, None, (int, acuId), (FalseByDefault, clear)) \
    REQUEST("SettingsAPIService", setAcuIp, None, (int, acuId), (AddressText, ip), (AddressText, mask), (AddressText, gateway), (OptPort, udpPort), (Context, context)) \
    EMPTY("SettingsAPIService", getListeningSockets) \
    EMPTY("SettingsAPIService", isServerSocketListening) \
    REQUEST("SettingsAPIService", activateAuxRelay, None, (int, acuId), (bool, relay1), (bool, relay2), (Context, context), (OptPort, timer)) \
    REQUEST("SettingsAPIService", deactivateAuxRelay, None, (int, acuId), (bool, relay1), (bool, relay2), (Context, context), (OptPort, timer)) \
    REQUEST("SettingsAPIService", setServiceMode, None, (int, acuId), (bool, service), (Context, context)) \
    REQUEST("SettingsAPIService", deleteTamperInfo, None, (int, acuId), (Context, context)) \
    REQUEST("SettingsAPIService", isControllerSerialFree, None, (QString, serial)) \
    REQUEST("SettingsAPIService", isControllerNameFree, None, (QString, name)) \
    REQUEST("SettingsAPIService", isDoorNameFree, None, (QString, name)) \
    EMPTY("SettingsAPIService", checkEvacuationAccess) \
    EMPTY("SettingsAPIService", getDataForEvacuationSettingsPage) \
    REQUEST("SettingsAPIService", saveDataForEvacuationSettingsPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForEvacuationHistoryPage, None, (IntList, areaIds), (QDateTime, from), (QDateTime, to)) \
    EMPTY("SettingsAPIService", getDataForDisasterPlanTab) \
    REQUEST("SettingsAPIService", saveDataForDisasterPlanTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", cancelAllDisasters, None, (Context, context)) \
    REQUEST("SettingsAPIService", getDataForCamerasTab, Response, (Context, context)) \
    REQUEST("SettingsAPIService", getDataForRecordingRulesTab, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForAddCameraDialog, Request, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForCamerasTab, Request, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForRecordingRulesTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", removeRecordingRule, None, (int, ruleId), (Context, context)) \
    REQUEST("SettingsAPIService", removeRecordingRules, None, (IntList, ruleIds), (Context, context)) \
    REQUEST("SettingsAPIService", removeCamera, None, (int, cameraId), (Context, context)) \
    REQUEST("SettingsAPIService", removeCameras, None, (IntList, cameraId), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForEmailNotificationRulesTab, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForEmailNotificationRulesTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", removeEmailNotificationRule, None, (IntList, ruleIds), (Context, context)) \
    EMPTY("SettingsAPIService", getDataForAssignCamerasDialog) \
    REQUEST("SettingsAPIService", saveDataForAssignCamerasDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForParkingManagementPage, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForNewVehicleGroupDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForNewVehicleDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", canImportVehicles, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("SettingsAPIService", importVehicles, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("SettingsAPIService", exportVehicles, None, (IntList, userIds), (Formats, formats), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForLPRWidgetBase, None, (Context, context)) \
    REQUEST("SettingsAPIService", removeLPRs, None, (IntList, lprIds), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForAddLPRDialog, None, (OptInt, lprId), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForAddLPRDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForBruteforceBannedOperatorsDialog, None, (Context, context)) \
    REQUEST("SettingsAPIService", forgiveBannedOperators, None, (IntList, operatorIds), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForManageFiltersDialog, None, (OptText, type), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForManageFiltersDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForOperatorsPage, None, (Context, context)) \
    REQUEST("SettingsAPIService", getDataForEditOperatorDialog, None, (OptInt, adminId), (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForEditOperatorDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForManageOperatorGroupsDialog, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForManageOperatorGroupsDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForOperatorWorktimeTab, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForOperatorWorktimeTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("SettingsAPIService", canImportOperators, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("SettingsAPIService", importOperators, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("SettingsAPIService", exportOperators, None, (IntList, operatorIds), (Formats, formats), (Context, context), (Theme, theme), (FalseByDefault, sortByIds)) \
    REQUEST("SettingsAPIService", getDataForFolderSettings, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForFolderSettings, None, (FolderChanges, changedData), (Context, context)) \
    REQUEST("SettingsAPIService", getAllLPRStatus, None, (Context, context)) \
    REQUEST("SettingsAPIService", reconnectAllLPRs, None, (Context, context)) \
    EMPTY("SettingsAPIService", testSMTPConnection) \
    REQUEST("SettingsAPIService", sendEmail_1, None, (Recipient, address), (Message, message)) \
    REQUEST("SettingsAPIService", sendEmail_2, Request, (Recipient, address), (Message, message), (Connection, conn)) \
    REQUEST("SettingsAPIService", getDataForManageCompaniesTab, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForManageCompaniesTab, None, (DataSetPtr, modifiedData), (IntList, userIds), (IntList, vehicleIds), (IntList, vehicleGroupIds), (EntityIdsByType, locationToRevokeAccess), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForAdministratorMigrationDialog, None, (Context, context)) \
    REQUEST("SettingsAPIService", migrateForCompanyLicense, None, (AdminIdsByCompany, adminsByCompanies), (Context, context)) \
    REQUEST("SettingsAPIService", removeManagedCompanies, None, (int, companyToRemove), (Context, context)) \
    REQUEST("SettingsAPIService", getDataForCompanyOperatorsTab, None, (Context, context)) \
    REQUEST("SettingsAPIService", saveDataForCompanyOperatorsTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    EMPTY("SettingsAPIService", companiesForPermanentDeletionExist) \
    EMPTY("SettingsAPIService", getDataForPermanentCompanyDeletionDialog) \
    REQUEST("SettingsAPIService", saveDataForPermanentCompanyDeletionDialog, None, (IntList, companyIds), (Context, context)) \
    REQUEST("SettingsAPIService", getUsersForSearchTab, None, (Context, context)) \
    REQUEST("SettingsAPIService", getSelectedUser, None, (OptInt, userId), (OptInt, cardId), (Context, context))

namespace orvane::remote::groups::api {

ORVANE_GS_API_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groups::api
