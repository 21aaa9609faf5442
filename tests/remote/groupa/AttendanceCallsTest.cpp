#include "tests/remote/groupa/AttendanceFixture.h"

#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QTime>
#include <QUuid>

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace attendance_calls_test {

using namespace orvane;
using namespace attendance_test;
namespace att = orvane::common::attendance;

common::CallerContext ctx()
{
    // A company that the request must not carry: the server takes it from the session.
    return common::CallerContext{7};
}

std::shared_ptr<common::DataSet> changes()
{
    return std::make_shared<common::DataSet>();
}

common::WorktimeDataFormat intervalsAndBalance()
{
    return static_cast<common::WorktimeDataFormat>(static_cast<int>(common::WorktimeDataFormat::Intervals)
                                                   | static_cast<int>(common::WorktimeDataFormat::Balance));
}

// One interface method: the call with distinct sample arguments (so that two arguments of one type
// cannot trade places unnoticed), the body it must send, its reply and result, and whether it
// hands a data set over before the call.
struct AttendanceMethodCase
{
    const char* wireName;
    std::function<std::shared_ptr<sqnd::common::AsyncTask>(Api&)> invoke;
    const char* body;
    Expectation result;
    bool handsOverDataSet;
};

std::vector<AttendanceMethodCase> methodCases()
{
    return {
        {"canAccessWorktimeData", [](Api& s) { return toTask(s.canAccessWorktimeData(ctx())); }, R"({"context":""})",
         typedResult<orvane::db::DepartmentAdministratorsRelationAccessLevel>(), false},
        {"getDataForNewReportsTab", [](Api& s) { return toTask(s.getDataForNewReportsTab(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForSavedReports", [](Api& s) { return toTask(s.saveDataForSavedReports(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForAutomatedReportsDialog",
         [](Api& s) { return toTask(s.getDataForAutomatedReportsDialog({static_cast<db::SavedFilterFilterType>(1)}, ctx())); },
         R"({"filterTypes":[1],"context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForAutomatedReportsDialog",
         [](Api& s) { return toTask(s.saveDataForAutomatedReportsDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForWorktimeLockingDialog", [](Api& s) { return toTask(s.getDataForWorktimeLockingDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForWorktimeLockingDialog",
         [](Api& s) { return toTask(s.saveDataForWorktimeLockingDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForWorktimeCacheSettingsDialog",
         [](Api& s) { return toTask(s.getDataForWorktimeCacheSettingsDialog(ctx())); }, R"({"context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForWorktimeCacheSettingsDialog",
         [](Api& s) { return toTask(s.saveDataForWorktimeCacheSettingsDialog(changes(), true, ctx())); },
         R"({"modifiedData":*,"isWorktimeCacheDisabled":true,"context":""})", noResult(), true},
        {"clearPermanentCache",
         [](Api& s) {
             return toTask(s.clearPermanentCache(QDate(2024, 3, 1), {101, 151}, ctx()));
         },
         R"({"clearBeforeThisDate":"2024-03-01","userIds":[101,151],"context":""})", noResult(), false},
        {"clearSpecificPermanentCache",
         [](Api& s) {
             return toTask(s.clearSpecificPermanentCache({QDate(2024, 4, 1)}, {101, 151}, ctx()));
         },
         R"({"dates":["2024-04-01"],"userIds":[101,151],"context":""})", noResult(), false},
        {"clearSpecificCustomActivities",
         [](Api& s) {
             return toTask(s.clearSpecificCustomActivities({QDate(2024, 4, 1)}, {101, 151}, ctx()));
         },
         R"({"dates":["2024-04-01"],"userIds":[101,151],"context":""})", noResult(), false},
        {"clearSpecificCorrections",
         [](Api& s) {
             return toTask(s.clearSpecificCorrections({QDate(2024, 4, 1)}, {101, 151}, ctx()));
         },
         R"({"dates":["2024-04-01"],"userIds":[101,151],"context":""})", noResult(), false},
        {"ensurePermanentCache",
         [](Api& s) {
             return toTask(s.ensurePermanentCache(QDate(2024, 3, 1), {101, 151}, ctx()));
         },
         R"({"ensureAfterThisDate":"2024-03-01","userIds":[101,151],"context":""})", noResult(), false},
        {"checkCacheIntegrity", [](Api& s) { return toTask(s.checkCacheIntegrity(ctx())); }, R"({"context":""})",
         typedResult<att::CacheIntegrity>(R"({"5":{"2024-03-01":["MultipleBalance","MissingCommon"]}})"), false},
        {"canAccessServerPath", [](Api& s) { return toTask(s.canAccessServerPath(QStringLiteral("text0"), ctx())); },
         R"({"serverPath":"text0","context":""})", typedResult<att::PathAccess>(R"({"first":"/srv","second":true})"),
         false},
        {"getDataForReportFilters",
         [](Api& s) { return toTask(s.getDataForReportFilters(ctx(), {static_cast<db::SavedFilterFilterType>(1)})); },
         R"({"context":"","requestedFilters":[1]})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getDataForReportExport",
         [](Api& s) { return toTask(s.getDataForReportExport(ctx(), {static_cast<db::SavedFilterFilterType>(1)})); },
         R"({"context":"","requestedFilters":[1]})",
         typedResult<att::DataSetAndIds>(R"({"first":{"polymorphic_id":0},"second":[2]})"), false},
        {"getDataForReport", [](Api& s) { return toTask(s.getDataForReport({}, ctx())); },
         R"({"fullParams":*,"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getDataForDayOffReport", [](Api& s) { return toTask(s.getDataForDayOffReport({}, ctx())); },
         R"({"fullParams":*,"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForReportCorrections",
         [](Api& s) { return toTask(s.saveDataForReportCorrections(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getLockedUsersOnInterval",
         [](Api& s) {
             return toTask(s.getLockedUsersOnInterval({100, 150}, QDate(2024, 3, 2), QDate(2024, 3, 3),
                                                      {qMakePair(1, 2)}, ctx()));
         },
         R"({"userIds":[100,150],"fromDate":"2024-03-02","toDate":"2024-03-03","newLockings":[{"first":1,"second":2}],"context":""})",
         typedResult<QList<int>>("[4,8]"), false},
        {"getDataForWorktimeUsersTab", [](Api& s) { return toTask(s.getDataForWorktimeUsersTab(true, ctx())); },
         R"({"showDeletedUsers":true,"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getDataForWorktimeProfilesTab", [](Api& s) { return toTask(s.getDataForWorktimeProfilesTab(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getProjectionForWorktimeProfilesTab",
         [](Api& s) {
             return toTask(s.getProjectionForWorktimeProfilesTab(ctx(), {101, 151}, {102, 152}, true, {104, 154}, false,
                                                                 qMakePair(0, 50), {},
                                                                 QDateTime(QDate(2024, 5, 9), QTime(8, 30))));
         },
         R"({"context":"","userIds":[101,151],"departmentIds":[102,152],"showNullDepartment":true,"profileIds":[104,154],"showNullProfile":false,"limit":{"first":0,"second":50},"order":[],"date":"2024-05-09 08:30:00.000"})",
         typedResult<att::WorktimeUsersPage>(R"({"first":[],"second":12})"), false},
        {"getDataForEditWorktimeProfileDialog",
         [](Api& s) { return toTask(s.getDataForEditWorktimeProfileDialog(7, ctx())); },
         R"({"profileId":7,"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForEditWorktimeProfileDialog",
         [](Api& s) { return toTask(s.saveDataForEditWorktimeProfileDialog(11, 12, changes(), ctx())); },
         R"({"profileId":11,"originalProfileId":12,"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForBalanceProfilesDialog", [](Api& s) { return toTask(s.getDataForBalanceProfilesDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForBalanceProfilesDialog",
         [](Api& s) { return toTask(s.saveDataForBalanceProfilesDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForAssignWorktimeProfileDialog",
         [](Api& s) { return toTask(s.getDataForAssignWorktimeProfileDialog(ctx())); }, R"({"context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForAssignWorktimeProfileDialog",
         [](Api& s) {
             return toTask(s.saveDataForAssignWorktimeProfileDialog(
                 changes(), qMakePair(QDate(2024, 6, 1), QDate(2024, 6, 30)),
                 {{9, {qMakePair(QDate(2024, 6, 1), QDate(2024, 6, 2))}}}, ctx()));
         },
         R"({"modifiedData":*,"assignmentRange":{"first":"2024-06-01","second":"2024-06-30"},"intervalsToDelete":{"9":[{"first":"2024-06-01","second":"2024-06-02"}]},"context":""})",
         noResult(), true},
        {"removeWorktimeProfiles",
         [](Api& s) {
             return toTask(s.removeWorktimeProfiles({100, 150}, ctx()));
         },
         R"({"profileIds":[100,150],"context":""})", noResult(), false},
        {"getDataForManageWorkRolesDialog", [](Api& s) { return toTask(s.getDataForManageWorkRolesDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getDataForOvertimeTypeDialog", [](Api& s) { return toTask(s.getDataForOvertimeTypeDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getOvertimeReferencesMap", [](Api& s) { return toTask(s.getOvertimeReferencesMap(ctx())); },
         R"({"context":""})", typedResult<QMap<int, QList<int>>>(R"({"3":[1,2]})"), false},
        {"saveDataForManageWorkRolesDialog",
         [](Api& s) { return toTask(s.saveDataForManageWorkRolesDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"saveDataForOvertimeTypeDialog",
         [](Api& s) { return toTask(s.saveDataForOvertimeTypeDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"saveDataForDefaultActivityCodesTab",
         [](Api& s) { return toTask(s.saveDataForDefaultActivityCodesTab(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForActivityCodesTab", [](Api& s) { return toTask(s.getDataForActivityCodesTab(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getDataForDefaultActivityCodesTab", [](Api& s) { return toTask(s.getDataForDefaultActivityCodesTab(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getActivityCodeIdsWithBreakRule",
         [](Api& s) {
             return toTask(s.getActivityCodeIdsWithBreakRule({100, 150}, ctx()));
         },
         R"({"activityCodeIds":[100,150],"context":""})", typedResult<QList<int>>("[4,8]"), false},
        {"getActivityCodeIdsWithCustomActivity",
         [](Api& s) {
             return toTask(s.getActivityCodeIdsWithCustomActivity({100, 150}, ctx()));
         },
         R"({"activityCodeIds":[100,150],"context":""})", typedResult<QList<int>>("[4,8]"), false},
        {"getDataForEditActivityCodeDialog", [](Api& s) { return toTask(s.getDataForEditActivityCodeDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForEditActivityCodeDialog",
         [](Api& s) { return toTask(s.saveDataForEditActivityCodeDialog(11, changes(), ctx())); },
         R"({"activityCodeId":11,"modifiedData":*,"context":""})", noResult(), true},
        {"removeActivityCodes",
         [](Api& s) {
             return toTask(s.removeActivityCodes({{4, 5}}, ctx()));
         },
         R"({"activityIdsToRemoveWithReplacementsIds":{"4":5},"context":""})", typedResult<QList<int>>("[4,8]"), false},
        {"setActivityCodeAsDefault",
         [](Api& s) {
             return toTask(s.setActivityCodeAsDefault(11, {101, 151}, {102, 152}, true, ctx()));
         },
         R"({"activityId":11,"readerIds":[101,151],"zoneIds":[102,152],"isDefault":true,"context":""})", noResult(),
         false},
        {"setAttendaceExceptions",
         [](Api& s) {
             return toTask(s.setAttendaceExceptions({100, 150}, {101, 151}, true, ctx()));
         },
         R"({"zoneIds":[100,150],"readerIds":[101,151],"isException":true,"context":""})", noResult(), false},
        {"saveDataForAttendanceReportSettingsOptionalColumns",
         [](Api& s) { return toTask(s.saveDataForAttendanceReportSettingsOptionalColumns(11, {}, ctx())); },
         R"({"profileId":11,"fixedMap":[],"context":""})", noResult(), false},
        {"hasDayOffTypes", [](Api& s) { return toTask(s.hasDayOffTypes()); }, R"({})", typedResult<bool>("true"),
         false},
        {"getDataForManageDayTypesDialog", [](Api& s) { return toTask(s.getDataForManageDayTypesDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForManageDayTypesDialog",
         [](Api& s) { return toTask(s.saveDataForManageDayTypesDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForManageWorktimeSettingsDialog",
         [](Api& s) { return toTask(s.getDataForManageWorktimeSettingsDialog(ctx())); }, R"({"context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForManageWorktimeSettingsDialog",
         [](Api& s) { return toTask(s.saveDataForManageWorktimeSettingsDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForManageRecurringHolidaysDialog",
         [](Api& s) { return toTask(s.getDataForManageRecurringHolidaysDialog(ctx())); }, R"({"context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForManageRecurringHolidaysDialog",
         [](Api& s) { return toTask(s.saveDataForManageRecurringHolidaysDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForCompanyCalendar", [](Api& s) { return toTask(s.getDataForCompanyCalendar(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForCompanyCalendar", [](Api& s) { return toTask(s.saveDataForCompanyCalendar(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForUserCalendarTab", [](Api& s) { return toTask(s.getDataForUserCalendarTab(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getDataForUserCalendarWidget", [](Api& s) { return toTask(s.getDataForUserCalendarWidget(11, ctx())); },
         R"({"userId":11,"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getCalendarDataForUserCalendarTabByUser",
         [](Api& s) { return toTask(s.getCalendarDataForUserCalendarTabByUser(11, QDate(2024, 3, 2), ctx())); },
         R"({"userId":11,"from":"2024-03-02","context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"),
         false},
        {"getCalendarDataForUserCalendarTabByDepartment",
         [](Api& s) { return toTask(s.getCalendarDataForUserCalendarTabByDepartment(11, QDate(2024, 3, 2), ctx())); },
         R"({"departmentId":11,"from":"2024-03-02","context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getCalendarDayDataForUserCalendarTab",
         [](Api& s) { return toTask(s.getCalendarDayDataForUserCalendarTab(11, QDate(2024, 3, 2), ctx())); },
         R"({"departmentId":11,"day":"2024-03-02","context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"hasCollisionInDepartments",
         [](Api& s) { return toTask(s.hasCollisionInDepartments({QDate(2024, 4, 1)}, 12, ctx())); },
         R"({"dates":["2024-04-01"],"departmentId":12,"context":""})",
         typedResult<att::Collisions>(
             R"([{"first":{"first":"2024-01-02","second":4},"second":{"first":"Sales","second":true}}])"),
         false},
        {"saveDataForUserCalendarWidget",
         [](Api& s) { return toTask(s.saveDataForUserCalendarWidget(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForShiftCalendarTab", [](Api& s) { return toTask(s.getDataForShiftCalendarTab(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"getUserDataForShiftCalendarTab_2",
         [](Api& s) {
             return toTask(s.getUserDataForShiftCalendarTab(QDate(2024, 3, 1), QDate(2024, 3, 2), {102, 152}, true,
                                                            {104, 154}, {105, 155}, false, QStringLiteral("text7"),
                                                            {108, 158}, 20, 21, ctx(), {}));
         },
         R"({"from":"2024-03-01","end":"2024-03-02","departments":[102,152],"withoutDepartment":true,"users":[104,154],"worktimeProfiles":[105,155],"withoutWorktimeProfile":false,"jobTitle":"text7","hadrellLines":[108,158],"pageSize":20,"pageOffset":21,"context":"","orderingList":[]})",
         typedResult<att::DataSetAndCount>(R"({"first":{"polymorphic_id":0},"second":17})"), false},
        {"getUserDataForShiftCalendarTab_1",
         [](Api& s) {
             return toTask(s.getUserDataForShiftCalendarTab(QDate(2024, 3, 1), QDate(2024, 3, 2), {102, 152}, true,
                                                            {104, 154}, {105, 155}, false, 18, 19, ctx(), {}));
         },
         R"({"from":"2024-03-01","end":"2024-03-02","departments":[102,152],"withoutDepartment":true,"users":[104,154],"worktimeProfiles":[105,155],"withoutWorktimeProfile":false,"pageSize":18,"pageOffset":19,"context":"","orderingList":[]})",
         typedResult<att::DataSetAndCount>(R"({"first":{"polymorphic_id":0},"second":17})"), false},
        {"getShiftDataForCalendarTab", [](Api& s) { return toTask(s.getShiftDataForCalendarTab({}, ctx())); },
         R"({"params":*,"context":""})", typedResult<att::ShiftsByDay>(R"({"2024-03-02":{"8":1}})"), false},
        {"saveUserDataForShiftCalendarTab",
         [](Api& s) { return toTask(s.saveUserDataForShiftCalendarTab(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"exportShiftCalendar",
         [](Api& s) {
             return toTask(s.exportShiftCalendar({}, {}, QDate(2024, 3, 3), QDate(2024, 3, 4), {104, 154}, ctx(), {}));
         },
         R"({"format":*,"shiftFormat":*,"from":"2024-03-03","to":"2024-03-04","userIds":[104,154],"context":"","orderingList":[]})",
         typedResult<orvane::common::FileResult>(), false},
        {"getDataForTakeDayOffDialog",
         [](Api& s) {
             return toTask(
                 s.getDataForTakeDayOffDialog({{9, {{QDate(2024, 6, 3), 2}}}}, 12, QDate(2024, 3, 3), ctx(), {}, {31}));
         },
         R"({"userIdsAndDates":{"9":{"2024-06-03":2}},"dayOffTypeId":12,"referenceData":"2024-03-03","context":"","deletedDayOffIds":[31]})",
         typedResult<att::DataSetAndDayOffLimits>(R"({"first":{"polymorphic_id":0},"second":{}})"), false},
        {"getDataForManageDayOffTypesDialog", [](Api& s) { return toTask(s.getDataForManageDayOffTypesDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForManageDayOffTypesDialog",
         [](Api& s) { return toTask(s.saveDataForManageDayOffTypesDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForAvailableDaysOffTab",
         [](Api& s) {
             return toTask(s.getDataForAvailableDaysOffTab(QDate(2024, 3, 1), QDate(2024, 3, 2), {102, 152}, true,
                                                           {104, 154}, false, {106, 156}, qMakePair(0, 50), ctx()));
         },
         R"({"startDate":"2024-03-01","endDate":"2024-03-02","userIds":[102,152],"showDeletedUsers":true,"departmentIds":[104,154],"withoutDepartment":false,"dayOffTypeIds":[106,156],"limit":{"first":0,"second":50},"context":""})",
         typedResult<att::DataSetAndCount>(R"({"first":{"polymorphic_id":0},"second":17})"), false},
        {"saveDataForAvailableDaysOffTab",
         [](Api& s) { return toTask(s.saveDataForAvailableDaysOffTab(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDayOffReferences", [](Api& s) { return toTask(s.getDayOffReferences(ctx())); }, R"({"context":""})",
         typedResult<QSet<int>>("[6]"), false},
        {"getDayOffTypeIdsNotInUse", [](Api& s) { return toTask(s.getDayOffTypeIdsNotInUse(ctx())); },
         R"({"context":""})", typedResult<QList<int>>("[4,8]"), false},
        {"getDataForManageAvailableDayOffDialog",
         [](Api& s) { return toTask(s.getDataForManageAvailableDayOffDialog(ctx())); }, R"({"context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForManageAvailableDayOffDialog",
         [](Api& s) { return toTask(s.saveDataForManageAvailableDayOffDialog(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForAssignDayOffDialog", [](Api& s) { return toTask(s.getDataForAssignDayOffDialog(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"calculatePendingDayOffs",
         [](Api& s) {
             return toTask(s.calculatePendingDayOffs(QDate(2024, 3, 1), QDate(2024, 3, 2), {102, 152}, 14, ctx()));
         },
         R"({"startDate":"2024-03-01","endDate":"2024-03-02","userIds":[102,152],"dayOffId":14,"context":""})",
         typedResult<att::PendingDayOffs>(
             R"({"first":{"first":{"polymorphic_id":0},"second":[3]},"second":{"3":[{"first":2,"second":"2024-01-05"}]}})"),
         false},
        {"exportAvailableDayoff",
         [](Api& s) {
             return toTask(s.exportAvailableDayoff({}, 12, {102, 152}, {103, 153}, true, ctx()));
         },
         R"({"formats":*,"year":12,"userIds":[102,152],"departmentIds":[103,153],"includeDeletedUsers":true,"context":""})",
         typedResult<orvane::common::FileResult>(), false},
        {"importAvailableDayoff",
         [](Api& s) { return toTask(s.importAvailableDayoff(QByteArray("\x01\x02", 2), 12, {}, ctx())); },
         R"({"data":"AQI=","year":12,"formats":*,"context":""})",
         typedResult<att::AvailableDayOffImport>(R"({"first":{"2":{"10":[2024]}},"second":[5]})"), false},
        {"saveDataForCopyEntriesDialog",
         [](Api& s) {
             return toTask(
                 s.saveDataForCopyEntriesDialog(11, true, false, true, {QDate(2024, 4, 5)}, {105, 155}, ctx()));
         },
         R"({"srcUserId":11,"shifts":true,"dayoffs":false,"restdays":true,"dates":["2024-04-05"],"dstUserIds":[105,155],"context":""})",
         noResult(), false},
        {"getWorktimeAggregation", [](Api& s) { return toTask(s.getWorktimeAggregation({}, ctx(), nullptr)); },
         R"({"params":*,"context":""})", typedResult<att::AggregationByDay>(R"({"2024-03-01":{}})"), false},
        {"getActivityIntervals", [](Api& s) { return toTask(s.getActivityIntervals({}, ctx(), nullptr)); },
         R"({"params":*,"context":""})", typedResult<att::ActivityIntervalsByDay>(R"({"2024-03-01":{}})"), false},
        {"getWorktimeData",
         [](Api& s) { return toTask(s.getWorktimeData({}, {common::WorktimeDataFormat::Aggregated}, ctx(), nullptr)); },
         R"({"fullParams":*,"requiredFormats":["None|Aggregated"],"context":"","holderCallback":{"polymorphic_id":0}})",
         typedResult<orvane::common::WorktimeDataResponse>(), false},
        {"getCombinedWorktime", [](Api& s) { return toTask(s.getCombinedWorktime({}, ctx(), nullptr)); },
         R"({"params":*,"context":""})", typedResult<att::CombinedWorktime>(R"([{"first":"Accepted","second":{}}])"),
         false},
        {"getWorktimeBalance", [](Api& s) { return toTask(s.getWorktimeBalance({}, ctx(), nullptr)); },
         R"({"params":*,"context":""})", typedResult<att::BalanceByDay>(), false},
        {"getBalanceReportData", [](Api& s) { return toTask(s.getBalanceReportData({}, 12, ctx())); },
         R"({"params":*,"balancePeriodId":12,"context":""})",
         typedResult<att::DataSetAndBalances>(R"({"first":{"polymorphic_id":0},"second":{}})"), false},
        {"createOpeningCorrections",
         [](Api& s) {
             return toTask(s.createOpeningCorrections({}, {{9, {qMakePair(QDate(2024, 6, 1), QDate(2024, 6, 2))}}},
                                                      {{9, {{QDate(2024, 6, 3), 2}}}}, 14, ctx()));
         },
         R"({"params":*,"datesByUsers":{"9":[{"first":"2024-06-01","second":"2024-06-02"}]},"allocatedMap":{"9":{"2024-06-03":2}},"balancePeriodId":14,"context":""})",
         typedResult<att::DataSetAndBalances>(R"({"first":{"polymorphic_id":0},"second":{}})"), false},
        {"clearBalanceRow",
         [](Api& s) {
             return toTask(s.clearBalanceRow({}, {{9, {qMakePair(QDate(2024, 6, 1), QDate(2024, 6, 2))}}}, 13, ctx()));
         },
         R"({"params":*,"datesByUsers":{"9":[{"first":"2024-06-01","second":"2024-06-02"}]},"balancePeriodId":13,"context":""})",
         typedResult<att::DataSetAndBalances>(R"({"first":{"polymorphic_id":0},"second":{}})"), false},
        {"removeDayOffLimitCorrection", [](Api& s) { return toTask(s.removeDayOffLimitCorrection(11, ctx())); },
         R"({"correctionId":11,"context":""})", noResult(), false},
        {"removeWorktimeCorrection", [](Api& s) { return toTask(s.removeWorktimeCorrection(11, ctx())); },
         R"({"correctionId":11,"context":""})", noResult(), false},
        {"saveOverrideBalanceHandlingConfiguration",
         [](Api& s) { return toTask(s.saveOverrideBalanceHandlingConfiguration(changes(), ctx())); },
         R"({"data":*,"context":""})", noResult(), true},
        {"resetBalanceHandlingConfiguration",
         [](Api& s) { return toTask(s.resetBalanceHandlingConfiguration(11, ctx())); },
         R"({"balancePeriodId":11,"context":""})", noResult(), false},
        {"createCorrectionsFromBalance",
         [](Api& s) { return toTask(s.createCorrectionsFromBalance(changes(), ctx())); },
         R"({"dataSet":*,"context":""})", noResult(), true},
        {"burnBalancePeriods", [](Api& s) { return toTask(s.burnBalancePeriods(11, ctx())); },
         R"({"profileId":11,"context":""})", noResult(), false},
        {"resetBalancePeriods",
         [](Api& s) {
             return toTask(s.resetBalancePeriods(11, {101, 151}, ctx()));
         },
         R"({"periodId":11,"userIds":[101,151],"context":""})", noResult(), false},
        {"exportWorktimeData", [](Api& s) { return toTask(s.exportWorktimeData({}, {}, ctx())); },
         R"({"params":*,"formats":*,"context":""})", typedResult<QList<common::FileResult>>("[]"), false},
        {"resendAutomatedReport",
         [](Api& s) {
             return toTask(s.resendAutomatedReport(11, {101, 151}, ctx()));
         },
         R"({"reportLogEntryId":11,"emailLogEntries":[101,151],"context":""})", noResult(), false},
        {"getDataForTerminalsPage", [](Api& s) { return toTask(s.getDataForTerminalsPage(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForTerminalsPage", [](Api& s) { return toTask(s.saveDataForTerminalsPage(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"getDataForPersonalWebConfigurationDialog",
         [](Api& s) { return toTask(s.getDataForPersonalWebConfigurationDialog(ctx())); }, R"({"context":""})",
         typedResult<att::DataSetAndWebConfig>(), false},
        {"saveDataForPersonalWebConfigurationDialog",
         [](Api& s) { return toTask(s.saveDataForPersonalWebConfigurationDialog({}, ctx())); },
         R"({"data":*,"context":""})", noResult(), false},
        {"getDataForWorktimeLogWidget",
         [](Api& s) {
             return toTask(s.getDataForWorktimeLogWidget({100, 150}, QDate(2024, 3, 2), QDate(2024, 3, 3),
                                                         {static_cast<db::WorktimeLogEntryEvent>(2)}, {104, 154}, {105, 155},
                                                         QDateTime(QDate(2024, 5, 7), QTime(8, 30)),
                                                         QDateTime(QDate(2024, 5, 8), QTime(8, 30)), ctx()));
         },
         R"({"userIdList":[100,150],"fromAffectedDate":"2024-03-02","toAffectedDate":"2024-03-03","eventTypes":[2],"responsibleAdminIds":[104,154],"responsibleUserIds":[105,155],"fromEntryTimestamp":"2024-05-07 08:30:00.000","toEntryTimestamp":"2024-05-08 08:30:00.000","context":""})",
         typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"canImportWorktimeData",
         [](Api& s) {
             return toTask(s.canImportWorktimeData(QByteArray("\x01\x02", 2),
                                                   orvane::common::WorktimeImportIdentifier::TaxNumber,
                                                   orvane::common::CardDisplayFormat::F8h10d, ctx()));
         },
         R"({"data":"AQI=","identifier":"TaxNumber","cardFormat":"F8h10d","context":""})",
         typedResult<orvane::common::ImportError>(), false},
        {"flushWorktimeCache", [](Api& s) { return toTask(s.flushWorktimeCache(ctx())); }, R"({"context":""})",
         noResult(), false},
        {"runCacheDiagnostics", [](Api& s) { return toTask(s.runCacheDiagnostics()); }, R"({})", noResult(), false},
        {"importWorktimeData",
         [](Api& s) {
             return toTask(s.importWorktimeData(QByteArray("\x01\x02", 2),
                                                orvane::common::WorktimeImportIdentifier::TaxNumber,
                                                orvane::common::CardDisplayFormat::F8h10d, ctx()));
         },
         R"({"data":"AQI=","identifier":"TaxNumber","cardFormat":"F8h10d","context":""})", noResult(), false},
        {"validateContinousDayOffLimit", [](Api& s) { return toTask(s.validateContinousDayOffLimit(ctx())); },
         R"({"context":""})",
         typedResult<att::DayOffLimitViolations>(
             R"({"first":{"polymorphic_id":0},"second":{"1":{"2":["2024-06-07"]}}})"),
         false},
        {"getDataForWorktimeWebSettingsPage", [](Api& s) { return toTask(s.getDataForWorktimeWebSettingsPage(ctx())); },
         R"({"context":""})", typedResult<att::DataSetPtr>(R"({"polymorphic_id":0})"), false},
        {"saveDataForWorktimeWebGeneralSettingsTab",
         [](Api& s) { return toTask(s.saveDataForWorktimeWebGeneralSettingsTab(changes(), ctx())); },
         R"({"modifiedData":*,"context":""})", noResult(), true},
        {"generateTestUsers",
         [](Api& s) { return toTask(s.generateTestUsers(ctx(), 12, QStringLiteral("text2"), true)); },
         R"({"context":"","userCount":12,"nameSchema":"text2","generateEventsToo":true})", noResult(), false},
        {"generateTestEvents",
         [](Api& s) {
             return toTask(s.generateTestEvents(ctx(), {101, 151}, QDate(2024, 3, 3), QDate(2024, 3, 4),
                                                orvane::common::EventGenerationSchema::FixBusy));
         },
         R"({"context":"","userIds":[101,151],"fromDate":"2024-03-03","toDate":"2024-03-04","generationSchema":"FixBusy"})",
         noResult(), false},
        {"createTestDatabase", [](Api& s) { return toTask(s.createTestDatabase(ctx())); }, R"({"context":""})",
         noResult(), false},
        {"induceWorktimeFailure",
         [](Api& s) {
             return toTask(s.induceWorktimeFailure({{1, {{QDate(2024, 3, 1), intervalsAndBalance()}}}}));
         },
         R"({"failPoints":{"1":{"2024-03-01":"None|Intervals|Balance"}}})", noResult(), false},
        {"getInducedFailPoints", [](Api& s) { return toTask(s.getInducedFailPoints()); }, R"({})",
         typedResult<att::FailPoints>(R"({"1":{"2024-03-01":"None|Intervals|Balance"}})"), false},
    };
}

} // namespace attendance_calls_test

class AttendanceCalls : public attendance_test::AttendanceFixture
{
protected:
    using Api = attendance_test::Api;
};

// Every method reaches its path with its arguments in order and hands its typed result to a
// continuation on the GUI thread.
TEST_F(AttendanceCalls, EveryMethodReachesItsPathAndDeliversItsResult)
{
    using namespace attendance_calls_test;
    const std::vector<AttendanceMethodCase> cases = methodCases();
    ASSERT_EQ(cases.size(), 118u);
    for (const AttendanceMethodCase& row : cases) {
        SCOPED_TRACE(row.wireName);
        const QString method = QString::fromLatin1(row.wireName);
        answer(method, row.result.replyData);
        server.clearRequests();
        orvane::test::LogCapture log;

        const std::shared_ptr<sqnd::common::AsyncTask> task = row.invoke(*service);
        ASSERT_TRUE(task);
        auto outcome = std::make_shared<AttendanceOutcome>();
        row.result.attach(task, outcome);
        task->runUnmanaged();
        ASSERT_TRUE(remote_test::waitUntil(
            [&] { return outcome->finished || task->getState() == sqnd::common::AsyncTask::Failed; }));
        ASSERT_TRUE(outcome->finished) << "the task failed";
        EXPECT_TRUE(outcome->onGuiThread);
        EXPECT_EQ(outcome->result.toStdString(), row.result.expected.toStdString());

        const auto requests = server.requestsFor(QStringLiteral("AttendanceAPIService/") + method);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_TRUE(bodyMatches(requests.first().body, row.body));

        const QStringList lines = log.messages();
        const QString start
            = QStringLiteral("Starting remote call: AttendanceAPIService::%1 - Request ID:").arg(method);
        int startLine = -1;
        int handOverLine = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (startLine < 0 && lines.at(i).startsWith(start))
                startLine = i;
            if (handOverLine < 0 && lines.at(i).startsWith(QStringLiteral("Data set handed over in")))
                handOverLine = i;
        }
        EXPECT_GE(startLine, 0);
        if (row.handsOverDataSet)
            EXPECT_TRUE(handOverLine >= 0 && handOverLine < startLine) << "the data set goes over before the call";
        else
            EXPECT_EQ(handOverLine, -1);
    }
}

namespace attendance_calls_test {

// The request id at the end of the first line that starts with the text.
QString requestIdAfter(const QStringList& lines, const QString& text)
{
    for (const QString& line : lines)
        if (line.startsWith(text))
            return line.mid(text.size()).trimmed();
    return QStringLiteral("<no line>");
}

struct AttendanceDispatchCase
{
    const char* sentName;
    std::function<std::shared_ptr<sqnd::common::AsyncTask>(Api&)> invoke;
    bool timeout; // else cancelled
    const char* dispatchLine;
};

} // namespace attendance_calls_test

// The two overloads share their dispatch lines under the interface name while their calls go out
// under their own names; a timeout is dispatched as such. One request id names the whole call.
TEST_F(AttendanceCalls, DispatchLinesNameTheInterfaceMethod)
{
    using namespace attendance_calls_test;
    const std::vector<AttendanceDispatchCase> cases = {
        {"getUserDataForShiftCalendarTab_2",
         [](Api& s) {
             return toTask(s.getUserDataForShiftCalendarTab(QDate(2024, 1, 1), QDate(2024, 1, 31), {}, false, {}, {},
                                                            false, QStringLiteral("Driver"), {}, 20, 0, ctx(), {}));
         },
         false, "Dispatching cancellation of AttendanceAPIService::getUserDataForShiftCalendarTab - Request ID:"},
        {"getUserDataForShiftCalendarTab_1",
         [](Api& s) {
             return toTask(s.getUserDataForShiftCalendarTab(QDate(2024, 1, 1), QDate(2024, 1, 31), {}, false, {}, {},
                                                            false, 20, 0, ctx(), {}));
         },
         false, "Dispatching cancellation of AttendanceAPIService::getUserDataForShiftCalendarTab - Request ID:"},
        {"validateContinousDayOffLimit", [](Api& s) { return toTask(s.validateContinousDayOffLimit(ctx())); }, true,
         "Dispatching timeout of AttendanceAPIService::validateContinousDayOffLimit - Request ID:"},
    };
    for (const AttendanceDispatchCase& row : cases) {
        SCOPED_TRACE(row.sentName);
        const QString method = QString::fromLatin1(row.sentName);
        server.addAnswer(QStringLiteral("AttendanceAPIService/") + method,
                         orvane::test::FakeServerScenario::Answer::ok(QJsonValue()).withDelay(3000));
        orvane::test::LogCapture log;
        const auto task = row.invoke(*service);
        if (row.timeout)
            task->setTimeout(300);
        task->runUnmanaged();
        ASSERT_TRUE(server.waitForRequest(QStringLiteral("AttendanceAPIService/") + method));
        if (!row.timeout)
            task->cancel();
        ASSERT_TRUE(log.waitFor(QStringLiteral("Request has been canceled. Request ID:")));

        const QStringList lines = log.messages();
        const QString id = requestIdAfter(
            lines, QStringLiteral("Starting remote call: AttendanceAPIService::%1 - Request ID:").arg(method));
        EXPECT_TRUE(id.contains(QLatin1Char('{')) && !id.contains(QUuid().toString())) << id.toStdString();
        EXPECT_EQ(requestIdAfter(lines, QString::fromLatin1(row.dispatchLine)), id);
        EXPECT_EQ(requestIdAfter(lines, QStringLiteral("Request has been canceled. Request ID:")), id);
    }
}

// Screens find the client by its interface: its type and its Qt interface name.
TEST_F(AttendanceCalls, ClientAnswersForItsInterface)
{
    Api* api = service.get();
    EXPECT_EQ(api->interfaceType(), std::type_index(typeid(Api)));
    EXPECT_EQ(service->qt_metacast("common::IAttendanceAPIService"), static_cast<void*>(api));
    EXPECT_EQ(service->qt_metacast("orvane::remote::RemoteAttendanceAPIService"), static_cast<void*>(service.get()));
    EXPECT_EQ(service->qt_metacast(nullptr), nullptr);
}
