#pragma once

#include "libs/services/ServiceMethodRows.h"

// The remote methods of IAccessControlAPIService in interface order, one row each
// (ServiceMethodRows.h). Upload methods take the upload-result callback; saves hand their data set over.
#define ORVANE_ACCESS_CONTROL_METHODS(RESULT_METHOD, VOID_METHOD)                                                   \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAccessGroupsPage,                              \
                  groupa::accesscontrol::getDataForAccessGroupsPage, (orvane::common::CallerContext, context),       \
                  (QList<int>, userIds))                                                                             \
    VOID_METHOD(saveDataForAccessGroupsPage, groupa::accesscontrol::saveDataForAccessGroupsPage,                     \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context),  \
                (bool, autoUpload), (orvane::common::UploadResultCallback, callback))                                \
    VOID_METHOD(removeAccessGroups, groupa::accesscontrol::removeAccessGroups, (QList<int>, accessGroupIds),          \
                (orvane::common::CallerContext, context), (bool, autoUpload),                                        \
                (orvane::common::UploadResultCallback, callback))                                                    \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAccessZonesPage,                               \
                  groupa::accesscontrol::getDataForAccessZonesPage, (orvane::common::CallerContext, context))        \
    VOID_METHOD(saveDataForAccessZonesPage, groupa::accesscontrol::saveDataForAccessZonesPage,                       \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))  \
    RESULT_METHOD(orvane::common::AccessMapResult, getDataForAccessMapPage,                                          \
                  groupa::accesscontrol::getDataForAccessMapPage, (orvane::common::CallerContext, context),          \
                  (QDateTime, datetime))                                                                             \
    VOID_METHOD(saveDataForAccessMapPage, groupa::accesscontrol::saveDataForAccessMapPage,                           \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context),  \
                (bool, autoUpload), (orvane::common::UploadResultCallback, callback))                                \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForConfigureZonesDialog,                          \
                  groupa::accesscontrol::getDataForConfigureZonesDialog, (orvane::common::CallerContext, context))   \
    VOID_METHOD(saveDataForConfigureZonesDialog, groupa::accesscontrol::saveDataForConfigureZonesDialog,             \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))  \
    VOID_METHOD(markZonesProtected, groupa::accesscontrol::markZonesProtected, (QList<int>, zoneIds), (bool, prot),   \
                (orvane::common::CallerContext, context))                                                            \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForTimeProfilesPage,                              \
                  groupa::accesscontrol::getDataForTimeProfilesPage, ())                                             \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEditTimeProfileDialog,                         \
                  groupa::accesscontrol::getDataForEditTimeProfileDialog,                                            \
                  (std::experimental::optional<int>, profileId))                                                     \
    VOID_METHOD(saveDataForEditTimeProfileDialog, groupa::accesscontrol::saveDataForEditTimeProfileDialog,           \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))  \
    VOID_METHOD(removeTimeProfiles, groupa::accesscontrol::removeTimeProfiles, (QList<int>, profileIds),             \
                (orvane::common::CallerContext, context))                                                            \
    VOID_METHOD(removeDoorProfiles, groupa::accesscontrol::removeDoorProfiles,                                       \
                (std::shared_ptr<orvane::common::DataSet>, changes), (orvane::common::CallerContext, context))       \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForDoorProfilesPage,                              \
                  groupa::accesscontrol::getDataForDoorProfilesPage, (orvane::common::CallerContext, context))       \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEditDoorProfileDialog,                         \
                  groupa::accesscontrol::getDataForEditDoorProfileDialog,                                            \
                  (std::experimental::optional<int>, profileId), (orvane::common::CallerContext, context))           \
    VOID_METHOD(saveDataForEditDoorProfileDialog, groupa::accesscontrol::saveDataForEditDoorProfileDialog,           \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))  \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAssignDoorProfileDialog,                       \
                  groupa::accesscontrol::getDataForAssignDoorProfileDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForAssignDoorProfileDialog, groupa::accesscontrol::saveDataForAssignDoorProfileDialog,       \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))  \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForDoorProfileHistoryDialog,                      \
                  groupa::accesscontrol::getDataForDoorProfileHistoryDialog,                                         \
                  (orvane::common::CallerContext, context))                                                          \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAccessPrivilegeLocationsTab,                   \
                  groupa::accesscontrol::getDataForAccessPrivilegeLocationsTab,                                      \
                  (orvane::common::CallerContext, context))                                                          \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAccessPrivilegeSubjectsTab,                    \
                  groupa::accesscontrol::getDataForAccessPrivilegeSubjectsTab,                                       \
                  (orvane::common::CallerContext, context))                                                          \
    VOID_METHOD(revokeAccessPrivilege, groupa::accesscontrol::revokeAccessPrivilege, (QList<int>, privilegeIds),     \
                (orvane::common::CallerContext, context), (bool, autoUpload),                                        \
                (orvane::common::UploadResultCallback, callback))                                                    \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForSpecialCardsDialog,                            \
                  groupa::accesscontrol::getDataForSpecialCardsDialog, (orvane::common::CallerContext, context))     \
    VOID_METHOD(saveDataForSpecialCardsDialog, groupa::accesscontrol::saveDataForSpecialCardsDialog,                 \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context),  \
                (bool, autoUpload), (orvane::common::UploadResultCallback, callback))                                \
    RESULT_METHOD(orvane::common::UserDataResponse, getDataForAccessPrivilegeDialog,                                 \
                  groupa::accesscontrol::getDataForAccessPrivilegeDialog,                                            \
                  (std::experimental::optional<int>, readerId), (std::experimental::optional<int>, zoneId),          \
                  (std::experimental::optional<int>, groupId), (std::experimental::optional<int>, userId),           \
                  (std::experimental::optional<int>, vehicleId), (std::experimental::optional<int>, vehicleGroupId), \
                  (orvane::common::CallerContext, context))                                                          \
    VOID_METHOD(saveDataForAccessPrivilegeDialog, groupa::accesscontrol::saveDataForAccessPrivilegeDialog,           \
                (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context),  \
                (bool, autoUpload), (orvane::common::UploadResultCallback, callback))                                \
    RESULT_METHOD(orvane::common::FileResult, exportAccessMap, groupa::accesscontrol::exportAccessMap,               \
                  (QDateTime, datetime), (orvane::common::ExportFormats, formats),                                   \
                  (orvane::common::AccessMapHeaders, filteredRows),                                                  \
                  (orvane::common::AccessMapHeaders, filteredColumns), (orvane::common::XlsxExportTheme, theme),     \
                  (orvane::common::CallerContext, context))
