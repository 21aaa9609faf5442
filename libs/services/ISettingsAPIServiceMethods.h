#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of ISettingsAPIService in interface order, one row each (ServiceMethodRows.h).
// The two sendEmail overloads travel as "sendEmail_1" and "sendEmail_2"; removeCameras sends its ids
// as "cameraId" and exportVehicles as "userIds", the names the server reads.
#define ORVANE_SETTINGS_API_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForControllersPage, groups::api::getDataForControllersPage, ()) \
    VOID_METHOD(startDiscovery, groups::api::startDiscovery, (bool, searchLocked)) \
    RESULT_METHOD(QHostAddress, getNextFreeIP, groups::api::getNextFreeIP, ()) \
    RESULT_METHOD(long, getFreeIPCount, groups::api::getFreeIPCount, ()) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEditControllerDialog, groups::api::getDataForEditControllerDialog, (std::experimental::optional<int>, acuId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForControllerDatasheet, groups::api::getDataForControllerDatasheet, (int, acuId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForEditControllerDialog, groups::api::saveDataForEditControllerDialog, (int, acuId), (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QUuid, getDataForExecuteRulesDialog, groups::api::getDataForExecuteRulesDialog, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::FileResult, exportForDataHandling, groups::api::exportForDataHandling, (QUuid, session), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::DataHandlingResult, historicDeletionForDataHandling, groups::api::historicDeletionForDataHandling, (QUuid, session), (orvane::common::CallerContext, context)) \
    VOID_METHOD(uploadForDataHandling, groups::api::uploadForDataHandling, (QUuid, session), (orvane::common::UploadDoneCallback, callback), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::DataHandlingResult, permanentDeletionForDataHandling, groups::api::permanentDeletionForDataHandling, (QUuid, session), (orvane::common::CallerContext, context)) \
    VOID_METHOD(closeDataHandlingSession, groups::api::closeDataHandlingSession, (QUuid, session), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForDataHandlingPage, groups::api::getDataForDataHandlingPage, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForDataHandlingPage, groups::api::saveDataForDataHandlingPage, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::SerialToAcuId, registerControllers, groups::api::registerControllers, (QList<orvane::common::ACUDiscoveryResponse>, discoveredAcus), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::SerialToAcuId, replaceAcu, groups::api::replaceAcu, (int, oldAcuId), (orvane::common::ACUDiscoveryResponse, replacementAcu), (orvane::common::CallerContext, context)) \
    VOID_METHOD(resetAndUploadAcus, groups::api::resetAndUploadAcus, (QList<int>, acuIds), (orvane::common::CallerContext, context), (bool, ignoreEvents)) \
    VOID_METHOD(removeAcu, groups::api::removeAcu, (QList<int>, acuIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(upgradeFirmware, groups::api::upgradeFirmware, (QList<int>, acuIds), (orvane::common::CallerContext, context), (orvane::common::FirmwareCallback, callback)) \
    VOID_METHOD(monitorAcuInitialization, groups::api::monitorAcuInitialization, (int, acuId)) \
    VOID_METHOD(monitorAcuFirmwareUpgrade, groups::api::monitorAcuFirmwareUpgrade, (int, acuId)) \
    VOID_METHOD(testCommunication, groups::api::testCommunication, ()) \
    VOID_METHOD(syncDevicesTime, groups::api::syncDevicesTime, ()) \
    VOID_METHOD(setDevicePassword, groups::api::setDevicePassword, (QByteArray, passwordHash), (orvane::common::CallerContext, context)) \
    VOID_METHOD(rebootAcu, groups::api::rebootAcu, (int, acuId), (bool, clear)) \
    VOID_METHOD(setAcuIp, groups::api::setAcuIp, (int, acuId), (QHostAddress, ip), (QHostAddress, mask), (QHostAddress, gateway), (orvane::common::OptionalPort, udpPort), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::ListeningSockets, getListeningSockets, groups::api::getListeningSockets, ()) \
    RESULT_METHOD(QList<quint16>, isServerSocketListening, groups::api::isServerSocketListening, ()) \
    VOID_METHOD(activateAuxRelay, groups::api::activateAuxRelay, (int, acuId), (bool, relay1), (bool, relay2), (orvane::common::CallerContext, context), (orvane::common::OptionalPort, timer)) \
    VOID_METHOD(deactivateAuxRelay, groups::api::deactivateAuxRelay, (int, acuId), (bool, relay1), (bool, relay2), (orvane::common::CallerContext, context), (orvane::common::OptionalPort, timer)) \
    VOID_METHOD(setServiceMode, groups::api::setServiceMode, (int, acuId), (bool, service), (orvane::common::CallerContext, context)) \
    VOID_METHOD(deleteTamperInfo, groups::api::deleteTamperInfo, (int, acuId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(bool, isControllerSerialFree, groups::api::isControllerSerialFree, (QString, serial)) \
    RESULT_METHOD(bool, isControllerNameFree, groups::api::isControllerNameFree, (QString, name)) \
    RESULT_METHOD(bool, isDoorNameFree, groups::api::isDoorNameFree, (QString, name)) \
    VOID_METHOD(checkEvacuationAccess, groups::api::checkEvacuationAccess, ()) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEvacuationSettingsPage, groups::api::getDataForEvacuationSettingsPage, ()) \
    VOID_METHOD(saveDataForEvacuationSettingsPage, groups::api::saveDataForEvacuationSettingsPage, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEvacuationHistoryPage, groups::api::getDataForEvacuationHistoryPage, (QList<int>, areaIds), (QDateTime, from), (QDateTime, to)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForDisasterPlanTab, groups::api::getDataForDisasterPlanTab, ()) \
    VOID_METHOD(saveDataForDisasterPlanTab, groups::api::saveDataForDisasterPlanTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(cancelAllDisasters, groups::api::cancelAllDisasters, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::UserDataResponse, getDataForCamerasTab, groups::api::getDataForCamerasTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForRecordingRulesTab, groups::api::getDataForRecordingRulesTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(int, saveDataForAddCameraDialog, groups::api::saveDataForAddCameraDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForCamerasTab, groups::api::saveDataForCamerasTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForRecordingRulesTab, groups::api::saveDataForRecordingRulesTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeRecordingRule, groups::api::removeRecordingRule, (int, ruleId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeRecordingRules, groups::api::removeRecordingRules, (QList<int>, ruleIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeCamera, groups::api::removeCamera, (int, cameraId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeCameras, groups::api::removeCameras, (QList<int>, cameraIds, cameraId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEmailNotificationRulesTab, groups::api::getDataForEmailNotificationRulesTab, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForEmailNotificationRulesTab, groups::api::saveDataForEmailNotificationRulesTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeEmailNotificationRule, groups::api::removeEmailNotificationRule, (QList<int>, ruleIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAssignCamerasDialog, groups::api::getDataForAssignCamerasDialog, ()) \
    VOID_METHOD(saveDataForAssignCamerasDialog, groups::api::saveDataForAssignCamerasDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::UserDataResponse, getDataForParkingManagementPage, groups::api::getDataForParkingManagementPage, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForNewVehicleGroupDialog, groups::api::saveDataForNewVehicleGroupDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForNewVehicleDialog, groups::api::saveDataForNewVehicleDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::ImportError, canImportVehicles, groups::api::canImportVehicles, (QByteArray, data), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    VOID_METHOD(importVehicles, groups::api::importVehicles, (QByteArray, data), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::FileResult, exportVehicles, groups::api::exportVehicles, (QList<int>, vehicleIds, userIds), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForLPRWidgetBase, groups::api::getDataForLPRWidgetBase, (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeLPRs, groups::api::removeLPRs, (QList<int>, lprIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAddLPRDialog, groups::api::getDataForAddLPRDialog, (std::experimental::optional<int>, lprId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForAddLPRDialog, groups::api::saveDataForAddLPRDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForBruteforceBannedOperatorsDialog, groups::api::getDataForBruteforceBannedOperatorsDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(forgiveBannedOperators, groups::api::forgiveBannedOperators, (QList<int>, operatorIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageFiltersDialog, groups::api::getDataForManageFiltersDialog, (orvane::common::OptionalFilterType, type), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageFiltersDialog, groups::api::saveDataForManageFiltersDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForOperatorsPage, groups::api::getDataForOperatorsPage, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEditOperatorDialog, groups::api::getDataForEditOperatorDialog, (std::experimental::optional<int>, adminId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForEditOperatorDialog, groups::api::saveDataForEditOperatorDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageOperatorGroupsDialog, groups::api::getDataForManageOperatorGroupsDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageOperatorGroupsDialog, groups::api::saveDataForManageOperatorGroupsDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForOperatorWorktimeTab, groups::api::getDataForOperatorWorktimeTab, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForOperatorWorktimeTab, groups::api::saveDataForOperatorWorktimeTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::ImportError, canImportOperators, groups::api::canImportOperators, (QByteArray, data), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    VOID_METHOD(importOperators, groups::api::importOperators, (QByteArray, data), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::FileResult, exportOperators, groups::api::exportOperators, (QList<int>, operatorIds), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context), (orvane::common::XlsxExportTheme, theme), (bool, sortByIds)) \
    RESULT_METHOD(orvane::common::FolderSettings, getDataForFolderSettings, groups::api::getDataForFolderSettings, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForFolderSettings, groups::api::saveDataForFolderSettings, (orvane::common::FolderChanges, changedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::LPRStatusMap, getAllLPRStatus, groups::api::getAllLPRStatus, (orvane::common::CallerContext, context)) \
    VOID_METHOD(reconnectAllLPRs, groups::api::reconnectAllLPRs, (orvane::common::CallerContext, context)) \
    VOID_METHOD(testSMTPConnection, groups::api::testSMTPConnection, ()) \
    VOID_METHOD(sendEmail, groups::api::sendEmail_1, (orvane::common::EmailRecipient, address), (orvane::common::EmailMessage, message)) \
    VOID_METHOD(sendEmail, groups::api::sendEmail_2, (orvane::common::EmailRecipient, address), (orvane::common::EmailMessage, message), (orvane::common::SMTPConnection, conn)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageCompaniesTab, groups::api::getDataForManageCompaniesTab, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageCompaniesTab, groups::api::saveDataForManageCompaniesTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (QList<int>, userIds), (QList<int>, vehicleIds), (QList<int>, vehicleGroupIds), (orvane::common::EntityIdsByType, locationToRevokeAccess), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAdministratorMigrationDialog, groups::api::getDataForAdministratorMigrationDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(migrateForCompanyLicense, groups::api::migrateForCompanyLicense, (orvane::common::AdminIdsByCompany, adminsByCompanies), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeManagedCompanies, groups::api::removeManagedCompanies, (int, companyToRemove), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForCompanyOperatorsTab, groups::api::getDataForCompanyOperatorsTab, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForCompanyOperatorsTab, groups::api::saveDataForCompanyOperatorsTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(bool, companiesForPermanentDeletionExist, groups::api::companiesForPermanentDeletionExist, ()) \
    RESULT_METHOD(orvane::common::CompanyDeletionData, getDataForPermanentCompanyDeletionDialog, groups::api::getDataForPermanentCompanyDeletionDialog, ()) \
    VOID_METHOD(saveDataForPermanentCompanyDeletionDialog, groups::api::saveDataForPermanentCompanyDeletionDialog, (QList<int>, companyIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::UserSearchRows, getUsersForSearchTab, groups::api::getUsersForSearchTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getSelectedUser, groups::api::getSelectedUser, (std::experimental::optional<int>, userId), (std::experimental::optional<int>, cardId), (orvane::common::CallerContext, context))
