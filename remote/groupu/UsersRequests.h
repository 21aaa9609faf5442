#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupu/GroupURequestTypes.h"

// Request rows of "UsersAPIService": one argument record and serializer per remote method, members in body
// order.
#define ORVANE_GU_USERS_ROWS(REQUEST, EMPTY) \
    REQUEST("UsersAPIService", getUsers, None, (Context, context), (PredicateOrAll, predicate), (QueryMethodOrHideDeleted, entityQueryMethod)) \
    REQUEST("UsersAPIService", activateCards, None, (IntList, cardIds), (bool, active), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", markCardsLost, None, (IntList, cardIds), (bool, lost), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", activateUsers, None, (IntList, userIds), (bool, active), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", watchUsers, None, (IntList, userIds), (bool, watched), (Context, context)) \
    REQUEST("UsersAPIService", getDisplayNameUseCount, None, (QString, name)) \
    REQUEST("UsersAPIService", getDataForEditUserDialog, None, (OptInt, userId), (Context, context)) \
    REQUEST("UsersAPIService", getDataForUserDatasheet, None, (int, userId), (Context, context)) \
    REQUEST("UsersAPIService", saveDataForEditUserDialog, None, (DataSetPtr, modifiedData), (OptBytes, image), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback), (FalseByDefault, sendMail)) \
    REQUEST("UsersAPIService", getDataForBruteforceBannedUsersDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", forgiveBannedUsers, None, (IntList, userIds), (Context, context)) \
    REQUEST("UsersAPIService", getDataForAssignResponsibleUsersDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", saveDataForAssignResponsibleUsersDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("UsersAPIService", getDataForUsersAndDepartmentsPage, None, (Context, context), (IdsOrNone, userIds)) \
    REQUEST("UsersAPIService", getDataForRecycleDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", getDataForBatchCardAssignDialog, None, (Context, context), (IdsOrNone, userIds)) \
    REQUEST("UsersAPIService", saveDataForUsersAndDepartmentsPage, None, (DataSetPtr, modifiedData), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", getDataForDepartmentDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", getDataForDepartmentHistoryDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", saveDataForDepartmentHistoryDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("UsersAPIService", getDataForCertificateList, None, (Context, context), (IdsOrNone, userIds), (IdsOrNone, certificateTypeIds), (IdsOrNone, issuerAdminIds), (IdsOrNone, supervisorUserIds), (DateTimeOrNull, issuedOnFrom), (DateTimeOrNull, issuedOnTo), (DateOrNull, expiresAfter), (DateOrNull, expiresBefore), (OptLimit, limit), (CertificateListOrderOrNone, orderingList)) \
    REQUEST("UsersAPIService", deleteCertificates, None, (IntList, certificateIdsToDelete), (Context, context)) \
    REQUEST("UsersAPIService", getDataForUserCertificatesTab, None, (Context, context), (IdsOrNone, userIds), (IdsOrNone, departmentIds), (IdsOrNone, certificateTypeIds), (FalseByDefault, showUsersWithoutCerts)) \
    REQUEST("UsersAPIService", getDataForGuestTypesTab, None, (Context, context)) \
    REQUEST("UsersAPIService", getDataForEditGuestTypeDialog, None, (Context, context), (OptInt, guestTypeId)) \
    REQUEST("UsersAPIService", saveDataForEditGuestTypeDialog, None, (DataSetPtr, modifiedData), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", removeGuestTypes, None, (IntList, guestTypeIds), (Context, context)) \
    REQUEST("UsersAPIService", removeGuests, None, (IntList, guestIds), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", getDataForVisitorsTab, None, (IntList, guestTypeIds), (IntList, companyIds), (IntList, visitorIds), (QString, cardNumber), (QString, plateNumber), (CardFormat, format), (OptBool, isActive), (OptBool, isAnonymous), (OptBool, hasCard), (Context, context), (OptLimit, limit), (VisitorsOrderOrNone, order), (FalseByDefault, includeFilterData), (FalseByDefault, includeCompanyData)) \
    REQUEST("UsersAPIService", getDataForAnonymousPublisCardDialog, None, (OptInt, guestId), (Context, context)) \
    REQUEST("UsersAPIService", getEscortsForPublishCardDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", getDataForEditVisitorDialog, None, (OptInt, guestId), (Context, context)) \
    REQUEST("UsersAPIService", saveEscortForVisitor, None, (int, userID), (int, escortID), (Context, context)) \
    REQUEST("UsersAPIService", saveDataForEditVisitorDialog, None, (DataSetPtr, modifiedData), (OptBytes, image), (bool, publishCard), (QString, licensePlate), (Context, context), (int, escortID), (FalseByDefault, sendMail), (FalseByDefault, sendQRCode), (FalseByDefault, activateUser)) \
    REQUEST("UsersAPIService", getDataForCardListPage, None, (IntList, userIds), (IntList, accessGroupIds), (IntList, departmentIds), (IntList, guestTypeIds), (CardKindList, kinds), (CardFunctionList, functions), (QString, cardNumber), (CardFormat, format), (CardStateList, states), (Context, context), (TrueByDefault, showNullAccessGroup), (TrueByDefault, showNullDepartment), (OptLimit, limit), (CardListOrderOrNone, order), (FalseByDefault, includeFilterData)) \
    REQUEST("UsersAPIService", getUserForCardQueryDialog, None, (int, cardId), (Context, context)) \
    REQUEST("UsersAPIService", removeCards, None, (IntList, cardIds), (Context, context), (FalseByDefault, autoUpload), (UploadCallbackOrNull, callback)) \
    REQUEST("UsersAPIService", getDataForCardHistoryDialog, None, (OptInt, cardId), (OptInt, userId), (Context, context)) \
    REQUEST("UsersAPIService", getDataForVenueAdmissionSettingsPage, None, (Context, context)) \
    REQUEST("UsersAPIService", saveDataForVenueAdmissionSettingsPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("UsersAPIService", removeQRSetting, None, (IntList, qrSettingIds), (Context, context)) \
    REQUEST("UsersAPIService", printTestTicket, None, (QString, printerPath), (QString, settingsData), (Context, context)) \
    REQUEST("UsersAPIService", generateQRUser, None, (int, configId), (IntPairList, eventData), (Context, context)) \
    REQUEST("UsersAPIService", canImportVisitors, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("UsersAPIService", canImportUsers, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("UsersAPIService", importVisitors, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("UsersAPIService", importUsers, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("UsersAPIService", importPhotos, None, (QByteArray, data), (Context, context)) \
    REQUEST("UsersAPIService", exportVisitors, None, (OptBool, isActive), (OptBool, isAnonymous), (OptBool, hasCard), (QString, cardNumber), (QString, plateNumber), (IntList, selectedVisitorTypeIds), (IntList, selectedCompanyIds), (IntList, selectedVisitorsIds), (Formats, formats), (Theme, theme), (Context, context), (VisitorsOrderOrNone, order)) \
    REQUEST("UsersAPIService", exportUsers, None, (IntList, userIds), (Formats, formats), (Theme, theme), (Context, context)) \
    REQUEST("UsersAPIService", exportCards, None, (IntList, userIds), (IntList, accessGroupIds), (IntList, departmentIds), (IntList, guestTypeIds), (CardKindList, kinds), (CardFunctionList, functions), (QString, cardNumber), (CardFormat, format), (CardStateList, states), (bool, showNullAccessGroup), (bool, showNullDepartment), (CardListOrder, order), (Formats, formats), (Theme, theme), (Context, context)) \
    REQUEST("UsersAPIService", usersForPermanentDeletionExist, None, (Context, context), (bool, isGuest)) \
    REQUEST("UsersAPIService", getDataForPermanentUserDeletionDialog, None, (Context, context), (bool, isGuest)) \
    REQUEST("UsersAPIService", saveDataForPermanentUserDeletionDialog, None, (IntList, userIds), (Context, context)) \
    REQUEST("UsersAPIService", getDataForManageCertificateTypesTab, None, (Context, context)) \
    REQUEST("UsersAPIService", saveDataForManageCertificateTypesTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("UsersAPIService", getDataForAssignCertificatesDialog, None, (int, certificateId), (Context, context)) \
    REQUEST("UsersAPIService", saveDataForAssignCertificatesDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("UsersAPIService", exportCertificates, None, (IntList, userIds), (IntList, certificateIds), (IntList, issuerIds), (IntList, supervisorUserIds), (QDateTime, issuedOnFrom), (QDateTime, issuedOnTo), (QDate, expiresAfter), (QDate, expiresBefore), (CertificateListOrder, order), (Formats, format), (Context, context)) \
    REQUEST("UsersAPIService", canImportCertificates, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("UsersAPIService", importCertificates, None, (QByteArray, data), (Formats, formats), (Context, context)) \
    REQUEST("UsersAPIService", getVisitorCompanies, None, (Context, context)) \
    REQUEST("UsersAPIService", saveVisitorCompanies, None, (Context, context), (DataSetPtr, dataSet)) \
    REQUEST("UsersAPIService", getDataForManageCustomFieldsDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", saveDataForManageCustomFieldsDialog, None, (DataSetPtr, dataSet), (Context, context)) \
    REQUEST("UsersAPIService", getDataForVenueAdmissionGuestDeletionDialog, None, (Context, context)) \
    REQUEST("UsersAPIService", saveDataForVenueAdmissionGuestDeletionDialog, None, (DataSetPtr, dataSet), (Context, context)) \
    REQUEST("UsersAPIService", sendQRCodeForUserInEmail, None, (int, userId), (int, cardId), (Context, context))

namespace orvane::remote::groupu::users {

ORVANE_GU_USERS_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupu::users
