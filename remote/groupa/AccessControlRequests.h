#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupa/GroupARequestTypes.h"

// Request rows of "AccessControlAPIService": one argument record and serializer per remote method.
#define ORVANE_GA_ACCESS_CONTROL_ROWS(REQUEST, EMPTY) \
    REQUEST("AccessControlAPIService", exportAccessMap, None, (QDateTime, datetime), (common::ExportFormats, formats), \
            (common::AccessMapHeaders, filteredRows), (common::AccessMapHeaders, filteredColumns), \
            (common::XlsxExportTheme, theme), (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForAccessGroupsPage, None, (Context, context), (OptIntList, userIds)) \
    REQUEST("AccessControlAPIService", getDataForAccessMapPage, None, (Context, context), (OptDateTime, datetime)) \
    REQUEST("AccessControlAPIService", getDataForAccessPrivilegeDialog, None, (OptInt, readerId), (OptInt, zoneId), (OptInt, groupId), \
            (OptInt, userId), (OptInt, vehicleId), (OptInt, vehicleGroupId), (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForAccessPrivilegeLocationsTab, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForAccessPrivilegeSubjectsTab, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForAccessZonesPage, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForAssignDoorProfileDialog, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForConfigureZonesDialog, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForDoorProfileHistoryDialog, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForDoorProfilesPage, None, (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForEditDoorProfileDialog, None, (OptInt, profileId), (Context, context)) \
    REQUEST("AccessControlAPIService", getDataForEditTimeProfileDialog, None, (OptInt, profileId)) \
    REQUEST("AccessControlAPIService", getDataForSpecialCardsDialog, None, (Context, context)) \
    EMPTY("AccessControlAPIService", getDataForTimeProfilesPage) \
    REQUEST("AccessControlAPIService", markZonesProtected, None, (IntList, zoneIds), (bool, prot), (Context, context)) \
    REQUEST("AccessControlAPIService", removeAccessGroups, None, (IntList, accessGroupIds), (Context, context), (OptFlag, autoUpload), \
            (OptUploadCallback, callback)) \
    REQUEST("AccessControlAPIService", removeDoorProfiles, None, (DataSetPtr, changes), (Context, context)) \
    REQUEST("AccessControlAPIService", removeTimeProfiles, None, (IntList, profileIds), (Context, context)) \
    REQUEST("AccessControlAPIService", revokeAccessPrivilege, None, (IntList, privilegeIds), (Context, context), (OptFlag, autoUpload), \
            (OptUploadCallback, callback)) \
    REQUEST("AccessControlAPIService", saveDataForAccessGroupsPage, None, (DataSetPtr, modifiedData), (Context, context), \
            (OptFlag, autoUpload), (OptUploadCallback, callback)) \
    REQUEST("AccessControlAPIService", saveDataForAccessMapPage, None, (DataSetPtr, modifiedData), (Context, context), \
            (OptFlag, autoUpload), (OptUploadCallback, callback)) \
    REQUEST("AccessControlAPIService", saveDataForAccessPrivilegeDialog, None, (DataSetPtr, modifiedData), (Context, context), \
            (OptFlag, autoUpload), (OptUploadCallback, callback)) \
    REQUEST("AccessControlAPIService", saveDataForAccessZonesPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AccessControlAPIService", saveDataForAssignDoorProfileDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AccessControlAPIService", saveDataForConfigureZonesDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AccessControlAPIService", saveDataForEditDoorProfileDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AccessControlAPIService", saveDataForEditTimeProfileDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AccessControlAPIService", saveDataForSpecialCardsDialog, None, (DataSetPtr, modifiedData), (Context, context), \
            (OptFlag, autoUpload), (OptUploadCallback, callback))

namespace orvane::remote::groupa::accesscontrol {

ORVANE_GA_ACCESS_CONTROL_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::accesscontrol
