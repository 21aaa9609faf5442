#include "remote/groupa/AccessControlRequests.h"
#include "remote/groupa/AdditionalRequests.h"
#include "remote/groupa/AdvancedControlRequests.h"
#include "remote/groupa/AttendanceRequests.h"
#include "remote/groupa/AuthenticationRequests.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace orvane::remote::groupa;

namespace grouparows {

// Every remote method of the five services: its members in body order, "?" marking a member that a
// minimal call leaves out.
struct ExpectedRow
{
    const char* service;
    const char* method;
    const char* members;
};

const ExpectedRow expectedRows[] = {
    {"AccessControlAPIService", "exportAccessMap", "datetime formats filteredRows filteredColumns theme context"},
    {"AccessControlAPIService", "getDataForAccessGroupsPage", "context userIds?"},
    {"AccessControlAPIService", "getDataForAccessMapPage", "context datetime?"},
    {"AccessControlAPIService", "getDataForAccessPrivilegeDialog", "readerId? zoneId? groupId? userId? vehicleId? vehicleGroupId? context"},
    {"AccessControlAPIService", "getDataForAccessPrivilegeLocationsTab", "context"},
    {"AccessControlAPIService", "getDataForAccessPrivilegeSubjectsTab", "context"},
    {"AccessControlAPIService", "getDataForAccessZonesPage", "context"},
    {"AccessControlAPIService", "getDataForAssignDoorProfileDialog", "context"},
    {"AccessControlAPIService", "getDataForConfigureZonesDialog", "context"},
    {"AccessControlAPIService", "getDataForDoorProfileHistoryDialog", "context"},
    {"AccessControlAPIService", "getDataForDoorProfilesPage", "context"},
    {"AccessControlAPIService", "getDataForEditDoorProfileDialog", "profileId? context"},
    {"AccessControlAPIService", "getDataForEditTimeProfileDialog", "profileId?"},
    {"AccessControlAPIService", "getDataForSpecialCardsDialog", "context"},
    {"AccessControlAPIService", "getDataForTimeProfilesPage", ""},
    {"AccessControlAPIService", "markZonesProtected", "zoneIds prot context"},
    {"AccessControlAPIService", "removeAccessGroups", "accessGroupIds context autoUpload? callback?"},
    {"AccessControlAPIService", "removeDoorProfiles", "changes context"},
    {"AccessControlAPIService", "removeTimeProfiles", "profileIds context"},
    {"AccessControlAPIService", "revokeAccessPrivilege", "privilegeIds context autoUpload? callback?"},
    {"AccessControlAPIService", "saveDataForAccessGroupsPage", "modifiedData context autoUpload? callback?"},
    {"AccessControlAPIService", "saveDataForAccessMapPage", "modifiedData context autoUpload? callback?"},
    {"AccessControlAPIService", "saveDataForAccessPrivilegeDialog", "modifiedData context autoUpload? callback?"},
    {"AccessControlAPIService", "saveDataForAccessZonesPage", "modifiedData context"},
    {"AccessControlAPIService", "saveDataForAssignDoorProfileDialog", "modifiedData context"},
    {"AccessControlAPIService", "saveDataForConfigureZonesDialog", "modifiedData context"},
    {"AccessControlAPIService", "saveDataForEditDoorProfileDialog", "modifiedData context"},
    {"AccessControlAPIService", "saveDataForEditTimeProfileDialog", "modifiedData context"},
    {"AccessControlAPIService", "saveDataForSpecialCardsDialog", "modifiedData context autoUpload? callback?"},
    {"AuthenticationService", "cardLogin", "cardFormat cardNumber pin loginProvider?"},
    {"AuthenticationService", "changeLostPassword", "uuid username password passwordAgain"},
    {"AuthenticationService", "changePassword", "username oldPass newPass"},
    {"AuthenticationService", "checkAdminEmailDuplication", "context newEmailAddress"},
    {"AuthenticationService", "clientLogin", "username password language? loginProvider?"},
    {"AuthenticationService", "externalLogin", "context language?"},
    {"AuthenticationService", "externalUserLogin", "context"},
    {"AuthenticationService", "getAdminData", "context"},
    {"AuthenticationService", "getLoginProviders", ""},
    {"AuthenticationService", "getManagedCompaniesForAdmin", "context"},
    {"AuthenticationService", "getPrivileges", "context"},
    {"AuthenticationService", "healthCheck", ""},
    {"AuthenticationService", "listenToPrivilegeChanges", "context callback"},
    {"AuthenticationService", "loggedInAsDefaultCompany", "context"},
    {"AuthenticationService", "login", "username password companyId?"},
    {"AuthenticationService", "logout", "context"},
    {"AuthenticationService", "managedCompanyIdSet", "context"},
    {"AuthenticationService", "resetPassword", "username email"},
    {"AuthenticationService", "setAdminData", "context fullName? phone? email?"},
    {"AuthenticationService", "testLogin", "username password language? loginProvider?"},
    {"AuthenticationService", "userLogin", "userID passOrPin loginProvider?"},
    {"AdditionalAPIService", "getDataForEmailLogPage", "filterOnly context fromFilter? toFilter? reportRuleIds? recipientIds? statuses?"},
    {"AdditionalAPIService", "getLatestRepositoryData", ""},
    {"AdditionalAPIService", "getLoadedBackendPlugins", ""},
    {"AdditionalAPIService", "getReleaseNotes", "context"},
    {"AdditionalAPIService", "isDocker", ""},
    {"AdditionalAPIService", "isMigratedCompanyManagement", "context"},
    {"AdditionalAPIService", "removeAutomatedLogEntries", "logEntryIDs"},
    {"AdditionalAPIService", "removeOldCacheEntries", "context"},
    {"AdditionalAPIService", "removeSnapshots", "logEntryIDs"},
    {"AdvancedControlAPIService", "activateAllAntipassbackAreas", "active context"},
    {"AdvancedControlAPIService", "activateAllBagcheckConfigs", "active context"},
    {"AdvancedControlAPIService", "activateAllHeadcountAreas", "active context"},
    {"AdvancedControlAPIService", "activateAllInterlockConfigs", "active context"},
    {"AdvancedControlAPIService", "activateAllMasterlockAreas", "active context"},
    {"AdvancedControlAPIService", "activateAllMulticardConfigs", "active context"},
    {"AdvancedControlAPIService", "cancelPatrolTraversals", "patrolTraversalIds comment context"},
    {"AdvancedControlAPIService", "getAvailableZonesForGlobalFunctions", ""},
    {"AdvancedControlAPIService", "getDataForAntiPassbackPage", ""},
    {"AdvancedControlAPIService", "getDataForBagcheckPage", ""},
    {"AdvancedControlAPIService", "getDataForHeadcountPage", ""},
    {"AdvancedControlAPIService", "getDataForInterlockPage", ""},
    {"AdvancedControlAPIService", "getDataForMasterlockPage", ""},
    {"AdvancedControlAPIService", "getDataForMulticardPage", ""},
    {"AdvancedControlAPIService", "getDataForParkingPage", ""},
    {"AdvancedControlAPIService", "getDataForPatrolInitiationDialog", "context"},
    {"AdvancedControlAPIService", "getDataForPatrolLogTab", "context"},
    {"AdvancedControlAPIService", "getDataForPatrolNotificationsWidget", "context"},
    {"AdvancedControlAPIService", "getDataForPatrolPage", ""},
    {"AdvancedControlAPIService", "getDataForPatrolRoutesTab", "context"},
    {"AdvancedControlAPIService", "getPatrolTraversalData_1", "fromFilter toFilter routeIds guardUserIds guardGroupIds statusFilter context"},
    {"AdvancedControlAPIService", "getPatrolTraversalData_2", "traversalIds context"},
    {"AdvancedControlAPIService", "initiatePatrolTraversals", "patrolRouteIds context"},
    {"AdvancedControlAPIService", "listenTraversalUpdates", "callback updatedTraversalIds"},
    {"AdvancedControlAPIService", "resetAllLocations", "context"},
    {"AdvancedControlAPIService", "saveDataForAntipassbackPage", "modifiedData context"},
    {"AdvancedControlAPIService", "saveDataForBagcheckPage", "modifiedData context"},
    {"AdvancedControlAPIService", "saveDataForHeadcountPage", "modifiedData context"},
    {"AdvancedControlAPIService", "saveDataForInterlockPage", "modifiedData context"},
    {"AdvancedControlAPIService", "saveDataForMasterlockPage", "modifiedData context"},
    {"AdvancedControlAPIService", "saveDataForMulticardPage", "modifiedData context"},
    {"AdvancedControlAPIService", "saveDataForPatrolRoutesTab", "modifiedData context"},
    {"AttendanceAPIService", "burnBalancePeriods", "profileId context"},
    {"AttendanceAPIService", "calculatePendingDayOffs", "startDate endDate userIds dayOffId context"},
    {"AttendanceAPIService", "canAccessServerPath", "serverPath context"},
    {"AttendanceAPIService", "canAccessWorktimeData", "context"},
    {"AttendanceAPIService", "canImportWorktimeData", "data identifier cardFormat context"},
    {"AttendanceAPIService", "checkCacheIntegrity", "context"},
    {"AttendanceAPIService", "clearBalanceRow", "params datesByUsers balancePeriodId context"},
    {"AttendanceAPIService", "clearPermanentCache", "clearBeforeThisDate userIds context"},
    {"AttendanceAPIService", "clearSpecificCorrections", "dates userIds context"},
    {"AttendanceAPIService", "clearSpecificCustomActivities", "dates userIds context"},
    {"AttendanceAPIService", "clearSpecificPermanentCache", "dates userIds context"},
    {"AttendanceAPIService", "createCorrectionsFromBalance", "dataSet context"},
    {"AttendanceAPIService", "createOpeningCorrections", "params datesByUsers allocatedMap balancePeriodId context"},
    {"AttendanceAPIService", "createTestDatabase", "context"},
    {"AttendanceAPIService", "ensurePermanentCache", "ensureAfterThisDate userIds context"},
    {"AttendanceAPIService", "exportAvailableDayoff", "formats year userIds departmentIds includeDeletedUsers context"},
    {"AttendanceAPIService", "exportShiftCalendar", "format shiftFormat from to userIds context orderingList?"},
    {"AttendanceAPIService", "exportWorktimeData", "params formats context"},
    {"AttendanceAPIService", "flushWorktimeCache", "context"},
    {"AttendanceAPIService", "generateTestEvents", "context userIds fromDate toDate generationSchema"},
    {"AttendanceAPIService", "generateTestUsers", "context userCount nameSchema generateEventsToo?"},
    {"AttendanceAPIService", "getActivityCodeIdsWithBreakRule", "activityCodeIds context"},
    {"AttendanceAPIService", "getActivityCodeIdsWithCustomActivity", "activityCodeIds context"},
    {"AttendanceAPIService", "getActivityIntervals", "params context callback?"},
    {"AttendanceAPIService", "getBalanceReportData", "params balancePeriodId context"},
    {"AttendanceAPIService", "getCalendarDataForUserCalendarTabByDepartment", "departmentId from context"},
    {"AttendanceAPIService", "getCalendarDataForUserCalendarTabByUser", "userId from context"},
    {"AttendanceAPIService", "getCalendarDayDataForUserCalendarTab", "departmentId day context"},
    {"AttendanceAPIService", "getCombinedWorktime", "params context callback?"},
    {"AttendanceAPIService", "getDataForActivityCodesTab", "context"},
    {"AttendanceAPIService", "getDataForAssignDayOffDialog", "context"},
    {"AttendanceAPIService", "getDataForAssignWorktimeProfileDialog", "context"},
    {"AttendanceAPIService", "getDataForAutomatedReportsDialog", "filterTypes context"},
    {"AttendanceAPIService", "getDataForAvailableDaysOffTab", "startDate endDate userIds showDeletedUsers departmentIds withoutDepartment dayOffTypeIds limit? context"},
    {"AttendanceAPIService", "getDataForBalanceProfilesDialog", "context"},
    {"AttendanceAPIService", "getDataForCompanyCalendar", "context"},
    {"AttendanceAPIService", "getDataForDayOffReport", "fullParams context"},
    {"AttendanceAPIService", "getDataForDefaultActivityCodesTab", "context"},
    {"AttendanceAPIService", "getDataForEditActivityCodeDialog", "context"},
    {"AttendanceAPIService", "getDataForEditWorktimeProfileDialog", "profileId? context"},
    {"AttendanceAPIService", "getDataForManageAvailableDayOffDialog", "context"},
    {"AttendanceAPIService", "getDataForManageDayOffTypesDialog", "context"},
    {"AttendanceAPIService", "getDataForManageDayTypesDialog", "context"},
    {"AttendanceAPIService", "getDataForManageRecurringHolidaysDialog", "context"},
    {"AttendanceAPIService", "getDataForManageWorkRolesDialog", "context"},
    {"AttendanceAPIService", "getDataForManageWorktimeSettingsDialog", "context"},
    {"AttendanceAPIService", "getDataForNewReportsTab", "context"},
    {"AttendanceAPIService", "getDataForOvertimeTypeDialog", "context"},
    {"AttendanceAPIService", "getDataForPersonalWebConfigurationDialog", "context"},
    {"AttendanceAPIService", "getDataForReport", "fullParams context"},
    {"AttendanceAPIService", "getDataForReportExport", "context requestedFilters?"},
    {"AttendanceAPIService", "getDataForReportFilters", "context requestedFilters?"},
    {"AttendanceAPIService", "getDataForShiftCalendarTab", "context"},
    {"AttendanceAPIService", "getDataForTakeDayOffDialog", "userIdsAndDates dayOffTypeId referenceData context pendingDayOffsByUser? deletedDayOffIds?"},
    {"AttendanceAPIService", "getDataForTerminalsPage", "context"},
    {"AttendanceAPIService", "getDataForUserCalendarTab", "context"},
    {"AttendanceAPIService", "getDataForUserCalendarWidget", "userId context"},
    {"AttendanceAPIService", "getDataForWorktimeCacheSettingsDialog", "context"},
    {"AttendanceAPIService", "getDataForWorktimeLockingDialog", "context"},
    {"AttendanceAPIService", "getDataForWorktimeLogWidget", "userIdList fromAffectedDate toAffectedDate eventTypes responsibleAdminIds responsibleUserIds fromEntryTimestamp toEntryTimestamp context"},
    {"AttendanceAPIService", "getDataForWorktimeProfilesTab", "context"},
    {"AttendanceAPIService", "getDataForWorktimeUsersTab", "showDeletedUsers context"},
    {"AttendanceAPIService", "getDataForWorktimeWebSettingsPage", "context"},
    {"AttendanceAPIService", "getDayOffReferences", "context"},
    {"AttendanceAPIService", "getDayOffTypeIdsNotInUse", "context"},
    {"AttendanceAPIService", "getInducedFailPoints", ""},
    {"AttendanceAPIService", "getLockedUsersOnInterval", "userIds fromDate toDate newLockings context"},
    {"AttendanceAPIService", "getOvertimeReferencesMap", "context"},
    {"AttendanceAPIService", "getProjectionForWorktimeProfilesTab", "context userIds departmentIds showNullDepartment profileIds showNullProfile limit? order date?"},
    {"AttendanceAPIService", "getShiftDataForCalendarTab", "params context"},
    {"AttendanceAPIService", "getUserDataForShiftCalendarTab_1", "from end departments withoutDepartment users worktimeProfiles withoutWorktimeProfile pageSize pageOffset context orderingList?"},
    {"AttendanceAPIService", "getUserDataForShiftCalendarTab_2", "from end departments withoutDepartment users worktimeProfiles withoutWorktimeProfile jobTitle hadrellLines pageSize pageOffset context orderingList?"},
    {"AttendanceAPIService", "getWorktimeAggregation", "params context callback?"},
    {"AttendanceAPIService", "getWorktimeBalance", "params context callback?"},
    {"AttendanceAPIService", "getWorktimeData", "fullParams requiredFormats context holderCallback"},
    {"AttendanceAPIService", "hasCollisionInDepartments", "dates departmentId context"},
    {"AttendanceAPIService", "hasDayOffTypes", ""},
    {"AttendanceAPIService", "importAvailableDayoff", "data year formats context"},
    {"AttendanceAPIService", "importWorktimeData", "data identifier cardFormat context"},
    {"AttendanceAPIService", "induceWorktimeFailure", "failPoints"},
    {"AttendanceAPIService", "removeActivityCodes", "activityIdsToRemoveWithReplacementsIds context"},
    {"AttendanceAPIService", "removeDayOffLimitCorrection", "correctionId context"},
    {"AttendanceAPIService", "removeWorktimeCorrection", "correctionId context"},
    {"AttendanceAPIService", "removeWorktimeProfiles", "profileIds context"},
    {"AttendanceAPIService", "resendAutomatedReport", "reportLogEntryId emailLogEntries context"},
    {"AttendanceAPIService", "resetBalanceHandlingConfiguration", "balancePeriodId context"},
    {"AttendanceAPIService", "resetBalancePeriods", "periodId userIds context"},
    {"AttendanceAPIService", "runCacheDiagnostics", ""},
    {"AttendanceAPIService", "saveDataForAssignWorktimeProfileDialog", "modifiedData assignmentRange intervalsToDelete context"},
    {"AttendanceAPIService", "saveDataForAttendanceReportSettingsOptionalColumns", "profileId fixedMap context"},
    {"AttendanceAPIService", "saveDataForAutomatedReportsDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForAvailableDaysOffTab", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForBalanceProfilesDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForCompanyCalendar", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForCopyEntriesDialog", "srcUserId shifts dayoffs restdays dates dstUserIds context"},
    {"AttendanceAPIService", "saveDataForDefaultActivityCodesTab", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForEditActivityCodeDialog", "activityCodeId modifiedData context"},
    {"AttendanceAPIService", "saveDataForEditWorktimeProfileDialog", "profileId originalProfileId modifiedData context"},
    {"AttendanceAPIService", "saveDataForManageAvailableDayOffDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForManageDayOffTypesDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForManageDayTypesDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForManageRecurringHolidaysDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForManageWorkRolesDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForManageWorktimeSettingsDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForOvertimeTypeDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForPersonalWebConfigurationDialog", "data context"},
    {"AttendanceAPIService", "saveDataForReportCorrections", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForSavedReports", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForTerminalsPage", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForUserCalendarWidget", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForWorktimeCacheSettingsDialog", "modifiedData isWorktimeCacheDisabled context"},
    {"AttendanceAPIService", "saveDataForWorktimeLockingDialog", "modifiedData context"},
    {"AttendanceAPIService", "saveDataForWorktimeWebGeneralSettingsTab", "modifiedData context"},
    {"AttendanceAPIService", "saveOverrideBalanceHandlingConfiguration", "data context"},
    {"AttendanceAPIService", "saveUserDataForShiftCalendarTab", "modifiedData context"},
    {"AttendanceAPIService", "setActivityCodeAsDefault", "activityId readerIds zoneIds isDefault context"},
    {"AttendanceAPIService", "setAttendaceExceptions", "zoneIds readerIds isException context"},
    {"AttendanceAPIService", "validateContinousDayOffLimit", "context"},
};

// Root members of a body in order: the lines indented by exactly one level.
QStringList rootMembers(const QString& body)
{
    QStringList names;
    for (const QString& line : body.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("    \"")) && !line.startsWith(QLatin1String("     ")))
            names << line.mid(5, line.indexOf(QLatin1Char('"'), 5) - 5);
    }
    return names;
}

// A value that every presence rule lets through.
template<class T>
void fillSample(T& value);

template<class T>
void fillPlain(T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        value = true;
    else if constexpr (std::is_same_v<T, int>)
        value = 7;
    else if constexpr (std::is_same_v<T, QString>)
        value = QStringLiteral("x");
    else if constexpr (std::is_same_v<T, QDateTime>)
        value = QDateTime(QDate(2024, 2, 29), QTime(8, 30, 0, 5));
    else if constexpr (std::is_same_v<T, QList<int>>)
        value = {3, 7};
    else if constexpr (std::is_same_v<T, QSet<int>>)
        value = {4};
    else if constexpr (std::is_same_v<T, QPair<int, int>>)
        value = qMakePair(1, 2);
    else if constexpr (std::is_same_v<T, QList<orvane::db::UserQuery::getProjectionForUserShiftsOrdering>>)
        value = {};
    else if constexpr (std::is_same_v<T, DayOffEntriesByUser>)
        value = {{1, {std::make_shared<orvane::db::CalendarDayOffEntry>()}}};
    else if constexpr (request_detail::IsCallbackPointer<T>::value)
        value = std::make_shared<typename T::element_type>(typename T::element_type::Function(), QUuid::createUuid(),
                                                           nullptr);
    else if constexpr (orvane::serialization::value_traits::IsList<T>::value)
        value = {static_cast<typename orvane::serialization::value_traits::IsList<T>::Element>(1)};
}

template<class T>
void fillSample(T& value)
{
    if constexpr (request_detail::IsOptional<T>::value) {
        typename T::value_type inner{};
        fillPlain(inner);
        value = inner;
    } else if constexpr (std::is_base_of_v<OmittedAtDefaultTag, T>) {
        fillPlain(value.value);
        if constexpr (std::is_same_v<decltype(value.value), QDateTime>) {
            if (value.value == value.defaultValue) // a date-time defaulting to now
                value.value = value.value.addDays(1);
        }
    }
}

struct CodedRow
{
    QStringList minimal;
    QStringList full;
};

template<class Request>
void addCodedRow(std::map<std::string, CodedRow>& rows)
{
    Request request{};
    CodedRow row;
    row.minimal = rootMembers(encode(request));
    request.forEachMember([](const char*, auto& value) { fillSample(value); });
    row.full = rootMembers(encode(request));
    rows[std::string(Request::serviceName) + "::" + Request::methodName] = row;
}

#define GA_TEST_ROW(Service, method, ...) addCodedRow<ns::method>(rows);
#define GA_TEST_EMPTY(Service, method) addCodedRow<ns::method>(rows);

std::map<std::string, CodedRow> codedRows()
{
    std::map<std::string, CodedRow> rows;
    {
        namespace ns = accesscontrol;
        ORVANE_GA_ACCESS_CONTROL_ROWS(GA_TEST_ROW, GA_TEST_EMPTY)
    }
    {
        namespace ns = authentication;
        ORVANE_GA_AUTHENTICATION_ROWS(GA_TEST_ROW, GA_TEST_EMPTY)
    }
    {
        namespace ns = additional;
        ORVANE_GA_ADDITIONAL_ROWS(GA_TEST_ROW, GA_TEST_EMPTY)
    }
    {
        namespace ns = advancedcontrol;
        ORVANE_GA_ADVANCED_CONTROL_ROWS(GA_TEST_ROW, GA_TEST_EMPTY)
    }
    {
        namespace ns = attendance;
        ORVANE_GA_ATTENDANCE_ROWS(GA_TEST_ROW, GA_TEST_EMPTY)
    }
    return rows;
}

// Entity enumeration members, also inside lists, sets and optional values, hold a value of theirs.
template<class T>
bool fillEntityEnum(T& value)
{
    using namespace orvane::serialization;
    if constexpr (isEntityEnum<T>) {
        value = static_cast<T>(3);
        return true;
    } else if constexpr (request_detail::IsOptional<T>::value) {
        typename T::value_type inner{};
        if (!fillEntityEnum(inner))
            return false;
        value = inner;
        return true;
    } else if constexpr (std::is_base_of_v<OmittedAtDefaultTag, T>) {
        return fillEntityEnum(value.value);
    } else if constexpr (value_traits::IsList<T>::value || value_traits::IsSet<T>::value) {
        using Element = typename std::conditional_t<value_traits::IsList<T>::value, value_traits::IsList<T>,
                                                    value_traits::IsSet<T>>::Element;
        Element element{};
        if (!fillEntityEnum(element))
            return false;
        value = {element};
        return true;
    } else {
        return false;
    }
}

// Whether the JSON value holds no text at any depth.
bool holdsNoText(const QJsonValue& value)
{
    if (value.isString())
        return false;
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            if (!holdsNoText(element))
                return false;
        }
    }
    if (value.isObject()) {
        for (const QJsonValue& member : value.toObject()) {
            if (!holdsNoText(member))
                return false;
        }
    }
    return true;
}

template<class Request>
void checkEntityEnumMembers(std::vector<std::string>& members)
{
    Request request{};
    std::vector<std::string> names;
    request.forEachMember([&names](const char* name, auto& value) {
        if (fillEntityEnum(value))
            names.push_back(name);
    });
    if (names.empty())
        return;
    const QJsonObject body = QJsonDocument::fromJson(encode(request).toUtf8()).object();
    for (const std::string& name : names) {
        const QJsonValue value = body.value(QString::fromStdString(name));
        const std::string where = std::string(Request::methodName) + " " + name;
        EXPECT_FALSE(value.isUndefined()) << where;
        EXPECT_TRUE(holdsNoText(value)) << where << ": " << QJsonDocument(QJsonObject{{"v", value}}).toJson().toStdString();
        members.push_back(where);
    }
}

#define GA_TEST_ENUM_ROW(Service, method, ...) checkEntityEnumMembers<ns::method>(members);
#define GA_TEST_ENUM_EMPTY(Service, method)

} // namespace grouparows

// Entity enumerations travel as numbers: no request member holding one sends a text.
TEST(GroupARequestRows, EntityEnumerationMembersAreSentAsNumbers)
{
    using namespace grouparows;
    std::vector<std::string> members;
    {
        namespace ns = accesscontrol;
        ORVANE_GA_ACCESS_CONTROL_ROWS(GA_TEST_ENUM_ROW, GA_TEST_ENUM_EMPTY)
    }
    {
        namespace ns = authentication;
        ORVANE_GA_AUTHENTICATION_ROWS(GA_TEST_ENUM_ROW, GA_TEST_ENUM_EMPTY)
    }
    {
        namespace ns = additional;
        ORVANE_GA_ADDITIONAL_ROWS(GA_TEST_ENUM_ROW, GA_TEST_ENUM_EMPTY)
    }
    {
        namespace ns = advancedcontrol;
        ORVANE_GA_ADVANCED_CONTROL_ROWS(GA_TEST_ENUM_ROW, GA_TEST_ENUM_EMPTY)
    }
    {
        namespace ns = attendance;
        ORVANE_GA_ATTENDANCE_ROWS(GA_TEST_ENUM_ROW, GA_TEST_ENUM_EMPTY)
    }
    EXPECT_EQ(members.size(), 6u);
}

// Each coded row sends exactly the members of its method, in order: the required ones on a minimal
// call, all of them once every optional argument holds a value.
TEST(GroupARequestRows, MembersFollowTheMethodTable)
{
    using namespace grouparows;
    const auto coded = codedRows();
    std::set<std::string> seen;
    QStringList waiting;
    for (const ExpectedRow& expected : expectedRows) {
        const std::string key = std::string(expected.service) + "::" + expected.method;
        seen.insert(key);
        const auto it = coded.find(key);
        if (it == coded.end()) {
            waiting << QString::fromStdString(key);
            continue;
        }
        QStringList minimal;
        QStringList full;
        for (const QString& member : QString::fromLatin1(expected.members).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool optional = member.endsWith(QLatin1Char('?'));
            const QString name = optional ? member.chopped(1) : member;
            full << name;
            if (!optional)
                minimal << name;
        }
        EXPECT_EQ(it->second.minimal, minimal) << key;
        EXPECT_EQ(it->second.full, full) << key;
    }
    for (const auto& entry : coded)
        EXPECT_TRUE(seen.count(entry.first)) << "row without a method: " << entry.first;
    EXPECT_EQ(std::size(expectedRows), 209u);
    EXPECT_TRUE(waiting.isEmpty()) << "methods without a request row: " << waiting.join(QStringLiteral(", ")).toStdString();
}
