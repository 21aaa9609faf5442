#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/common/WorktimeCacheInconsistency.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/CalendarDayOffEntry.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/UserQuery.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "libs/services/WorktimeImportIdentifier.h"
#include "libs/services/ServiceMethodRows.h"
#include "serialization/records/ActivityIntervals.h"
#include "serialization/records/AggregatedWorktime.h"
#include "serialization/records/BalanceData.h"
#include "serialization/records/DayOffLimitInfo.h"
#include "serialization/records/ExportFormats.h"
#include "serialization/records/FileResult.h"
#include "serialization/records/ImportError.h"
#include "serialization/records/PersonalWebConfigData.h"
#include "serialization/records/ReportColumn.h"
#include "serialization/records/WorkShiftExportFormat.h"
#include "serialization/records/WorktimeDataResponse.h"
#include "serialization/records/WorktimeReportParams.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <experimental/optional>
#include <memory>

// Argument and result types of the attendance service that hold a comma, one name each so that
// a table row stays one macro argument per type.
namespace orvane::common::attendance {

using DataSetPtr = std::shared_ptr<DataSet>;
using IdPairs = QList<QPair<int, int>>;
// The pager's current limit, left out of the request when empty.
using OptionalLimit = std::experimental::optional<QPair<int, int>>;
using IdToId = QMap<int, int>;
using IdsById = QMap<int, QList<int>>;
using DateRange = QPair<QDate, QDate>;
using DateRangesById = QMap<int, QList<QPair<QDate, QDate>>>;
using NumbersByIdAndDate = QMap<int, QMap<QDate, int>>;
using FailPoints = QMap<int, QMap<QDate, WorktimeDataFormat>>;
using PendingDayOffsByUser = QMap<int, QList<std::shared_ptr<db::CalendarDayOffEntry>>>;
using ColumnsByTimelineGroup = QMap<std::shared_ptr<db::WorkTimelineGroup>, QMap<ReportColumn, int>>;

using CacheIntegrity = QMap<int, QMap<QDate, QList<WorktimeCacheInconsistency>>>;
using PathAccess = QPair<QString, bool>;
using DataSetAndIds = QPair<DataSetPtr, QList<int>>;
using DataSetAndCount = QPair<DataSetPtr, int>;
using WorktimeUsersPage = QPair<QList<db::UserQuery::getProjectionForWorktimeUsersRow>, int>;
using Collisions = QList<QPair<QPair<QDate, int>, QPair<QString, bool>>>;
using ShiftsByDay = QMap<QDate, QMap<int, int>>;
using DataSetAndDayOffLimits = QPair<DataSetPtr, QMap<int, DayOffLimitInfo>>;
using PendingDayOffs = QPair<QPair<DataSetPtr, QSet<int>>, QMap<int, QList<QPair<int, QDate>>>>;
using AvailableDayOffImport = QPair<QMap<int, QMap<int, QList<int>>>, QList<int>>;
using AggregationByDay = QMap<QDate, QMap<int, AggregatedWorktime>>;
using ActivityIntervalsByDay = QMap<QDate, QMap<int, ActivityIntervals>>;
using CombinedWorktime = QList<QPair<ReportLevel, QMap<QDate, QMap<int, AggregatedWorktime>>>>;
using BalanceByDay = QMap<QDate, BalanceData>;
using DataSetAndBalances = QPair<DataSetPtr, QMap<int, QMap<QDate, BalanceData>>>;
using DataSetAndWebConfig = QPair<DataSetPtr, PersonalWebConfigData>;
using DayOffLimitViolations = QPair<DataSetPtr, QMap<int, QMap<int, QList<QDate>>>>;

} // namespace orvane::common::attendance

// The remote methods of IAttendanceAPIService in interface order, one row each (shape in
// ServiceMethodRows.h), in three consecutive blocks so that the client compiles in three parts.
// Every one is built by the generic call; none is written out by hand. The two
// getUserDataForShiftCalendarTab forms go out as "_2" (with the job title) and "_1" (without).

// Reports, worktime locking and the worktime caches.
#define ORVANE_ATTENDANCE_REPORT_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(orvane::db::DepartmentAdministratorsRelationAccessLevel, canAccessWorktimeData, groupa::attendance::canAccessWorktimeData, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForNewReportsTab, groupa::attendance::getDataForNewReportsTab, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForSavedReports, groupa::attendance::saveDataForSavedReports, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAutomatedReportsDialog, groupa::attendance::getDataForAutomatedReportsDialog, (QList<orvane::db::SavedFilterFilterType>, filterTypes), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForAutomatedReportsDialog, groupa::attendance::saveDataForAutomatedReportsDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForWorktimeLockingDialog, groupa::attendance::getDataForWorktimeLockingDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForWorktimeLockingDialog, groupa::attendance::saveDataForWorktimeLockingDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForWorktimeCacheSettingsDialog, groupa::attendance::getDataForWorktimeCacheSettingsDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForWorktimeCacheSettingsDialog, groupa::attendance::saveDataForWorktimeCacheSettingsDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (bool, isWorktimeCacheDisabled), (orvane::common::CallerContext, context)) \
    VOID_METHOD(clearPermanentCache, groupa::attendance::clearPermanentCache, (QDate, clearBeforeThisDate), (QList<int>, userIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(clearSpecificPermanentCache, groupa::attendance::clearSpecificPermanentCache, (QList<QDate>, dates), (QList<int>, userIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(clearSpecificCustomActivities, groupa::attendance::clearSpecificCustomActivities, (QList<QDate>, dates), (QList<int>, userIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(clearSpecificCorrections, groupa::attendance::clearSpecificCorrections, (QList<QDate>, dates), (QList<int>, userIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(ensurePermanentCache, groupa::attendance::ensurePermanentCache, (QDate, ensureAfterThisDate), (QList<int>, userIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::CacheIntegrity, checkCacheIntegrity, groupa::attendance::checkCacheIntegrity, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::PathAccess, canAccessServerPath, groupa::attendance::canAccessServerPath, (QString, serverPath), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForReportFilters, groupa::attendance::getDataForReportFilters, (orvane::common::CallerContext, context), (QList<orvane::db::SavedFilterFilterType>, requestedFilters)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndIds, getDataForReportExport, groupa::attendance::getDataForReportExport, (orvane::common::CallerContext, context), (QList<orvane::db::SavedFilterFilterType>, requestedFilters)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForReport, groupa::attendance::getDataForReport, (orvane::common::WorktimeReportParams, fullParams), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForDayOffReport, groupa::attendance::getDataForDayOffReport, (orvane::common::WorktimeReportParams, fullParams), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForReportCorrections, groupa::attendance::saveDataForReportCorrections, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<int>, getLockedUsersOnInterval, groupa::attendance::getLockedUsersOnInterval, (QList<int>, userIds), (QDate, fromDate), (QDate, toDate), (orvane::common::attendance::IdPairs, newLockings), (orvane::common::CallerContext, context))

// Worktime profiles, activity codes, settings and calendars.
#define ORVANE_ATTENDANCE_PROFILE_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForWorktimeUsersTab, groupa::attendance::getDataForWorktimeUsersTab, (bool, showDeletedUsers), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForWorktimeProfilesTab, groupa::attendance::getDataForWorktimeProfilesTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::WorktimeUsersPage, getProjectionForWorktimeProfilesTab, groupa::attendance::getProjectionForWorktimeProfilesTab, (orvane::common::CallerContext, context), (QList<int>, userIds), (QList<int>, departmentIds), (bool, showNullDepartment), (QList<int>, profileIds), (bool, showNullProfile), (orvane::common::attendance::OptionalLimit, limit), (QList<orvane::db::UserQuery::getProjectionForWorktimeUsersOrdering>, order), (QDateTime, date)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEditWorktimeProfileDialog, groupa::attendance::getDataForEditWorktimeProfileDialog, (std::experimental::optional<int>, profileId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForEditWorktimeProfileDialog, groupa::attendance::saveDataForEditWorktimeProfileDialog, (int, profileId), (int, originalProfileId), (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForBalanceProfilesDialog, groupa::attendance::getDataForBalanceProfilesDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForBalanceProfilesDialog, groupa::attendance::saveDataForBalanceProfilesDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAssignWorktimeProfileDialog, groupa::attendance::getDataForAssignWorktimeProfileDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForAssignWorktimeProfileDialog, groupa::attendance::saveDataForAssignWorktimeProfileDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::attendance::DateRange, assignmentRange), (orvane::common::attendance::DateRangesById, intervalsToDelete), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeWorktimeProfiles, groupa::attendance::removeWorktimeProfiles, (QList<int>, profileIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageWorkRolesDialog, groupa::attendance::getDataForManageWorkRolesDialog, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForOvertimeTypeDialog, groupa::attendance::getDataForOvertimeTypeDialog, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::IdsById, getOvertimeReferencesMap, groupa::attendance::getOvertimeReferencesMap, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageWorkRolesDialog, groupa::attendance::saveDataForManageWorkRolesDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForOvertimeTypeDialog, groupa::attendance::saveDataForOvertimeTypeDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForDefaultActivityCodesTab, groupa::attendance::saveDataForDefaultActivityCodesTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForActivityCodesTab, groupa::attendance::getDataForActivityCodesTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForDefaultActivityCodesTab, groupa::attendance::getDataForDefaultActivityCodesTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<int>, getActivityCodeIdsWithBreakRule, groupa::attendance::getActivityCodeIdsWithBreakRule, (QList<int>, activityCodeIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<int>, getActivityCodeIdsWithCustomActivity, groupa::attendance::getActivityCodeIdsWithCustomActivity, (QList<int>, activityCodeIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForEditActivityCodeDialog, groupa::attendance::getDataForEditActivityCodeDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForEditActivityCodeDialog, groupa::attendance::saveDataForEditActivityCodeDialog, (int, activityCodeId), (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<int>, removeActivityCodes, groupa::attendance::removeActivityCodes, (orvane::common::attendance::IdToId, activityIdsToRemoveWithReplacementsIds), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setActivityCodeAsDefault, groupa::attendance::setActivityCodeAsDefault, (int, activityId), (QList<int>, readerIds), (QList<int>, zoneIds), (bool, isDefault), (orvane::common::CallerContext, context)) \
    VOID_METHOD(setAttendaceExceptions, groupa::attendance::setAttendaceExceptions, (QList<int>, zoneIds), (QList<int>, readerIds), (bool, isException), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForAttendanceReportSettingsOptionalColumns, groupa::attendance::saveDataForAttendanceReportSettingsOptionalColumns, (int, profileId), (orvane::common::attendance::ColumnsByTimelineGroup, fixedMap), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(bool, hasDayOffTypes, groupa::attendance::hasDayOffTypes, ()) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageDayTypesDialog, groupa::attendance::getDataForManageDayTypesDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageDayTypesDialog, groupa::attendance::saveDataForManageDayTypesDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageWorktimeSettingsDialog, groupa::attendance::getDataForManageWorktimeSettingsDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageWorktimeSettingsDialog, groupa::attendance::saveDataForManageWorktimeSettingsDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageRecurringHolidaysDialog, groupa::attendance::getDataForManageRecurringHolidaysDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageRecurringHolidaysDialog, groupa::attendance::saveDataForManageRecurringHolidaysDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForCompanyCalendar, groupa::attendance::getDataForCompanyCalendar, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForCompanyCalendar, groupa::attendance::saveDataForCompanyCalendar, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForUserCalendarTab, groupa::attendance::getDataForUserCalendarTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForUserCalendarWidget, groupa::attendance::getDataForUserCalendarWidget, (int, userId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getCalendarDataForUserCalendarTabByUser, groupa::attendance::getCalendarDataForUserCalendarTabByUser, (int, userId), (QDate, from), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getCalendarDataForUserCalendarTabByDepartment, groupa::attendance::getCalendarDataForUserCalendarTabByDepartment, (int, departmentId), (QDate, from), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getCalendarDayDataForUserCalendarTab, groupa::attendance::getCalendarDayDataForUserCalendarTab, (int, departmentId), (QDate, day), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::Collisions, hasCollisionInDepartments, groupa::attendance::hasCollisionInDepartments, (QList<QDate>, dates), (int, departmentId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForUserCalendarWidget, groupa::attendance::saveDataForUserCalendarWidget, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context))

// Shifts, days off, worktime data, balances, terminals, the personal web and test tools.
#define ORVANE_ATTENDANCE_SHIFT_METHODS(RESULT_METHOD, VOID_METHOD) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForShiftCalendarTab, groupa::attendance::getDataForShiftCalendarTab, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndCount, getUserDataForShiftCalendarTab, groupa::attendance::getUserDataForShiftCalendarTab_2, (QDate, from), (QDate, end), (QList<int>, departments), (bool, withoutDepartment), (QList<int>, users), (QList<int>, worktimeProfiles), (bool, withoutWorktimeProfile), (QString, jobTitle), (QList<int>, hadrellLines), (int, pageSize), (int, pageOffset), (orvane::common::CallerContext, context), (QList<orvane::db::UserQuery::getProjectionForUserShiftsOrdering>, orderingList)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndCount, getUserDataForShiftCalendarTab, groupa::attendance::getUserDataForShiftCalendarTab_1, (QDate, from), (QDate, end), (QList<int>, departments), (bool, withoutDepartment), (QList<int>, users), (QList<int>, worktimeProfiles), (bool, withoutWorktimeProfile), (int, pageSize), (int, pageOffset), (orvane::common::CallerContext, context), (QList<orvane::db::UserQuery::getProjectionForUserShiftsOrdering>, orderingList)) \
    RESULT_METHOD(orvane::common::attendance::ShiftsByDay, getShiftDataForCalendarTab, groupa::attendance::getShiftDataForCalendarTab, (orvane::common::WorktimeReportParams, params), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveUserDataForShiftCalendarTab, groupa::attendance::saveUserDataForShiftCalendarTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::FileResult, exportShiftCalendar, groupa::attendance::exportShiftCalendar, (orvane::common::ExportFormats, format), (orvane::common::WorkShiftExportFormat, shiftFormat), (QDate, from), (QDate, to), (QList<int>, userIds), (orvane::common::CallerContext, context), (QList<orvane::db::UserQuery::getProjectionForUserShiftsOrdering>, orderingList)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndDayOffLimits, getDataForTakeDayOffDialog, groupa::attendance::getDataForTakeDayOffDialog, (orvane::common::attendance::NumbersByIdAndDate, userIdsAndDates), (int, dayOffTypeId), (QDate, referenceData), (orvane::common::CallerContext, context), (orvane::common::attendance::PendingDayOffsByUser, pendingDayOffsByUser), (QSet<int>, deletedDayOffIds)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageDayOffTypesDialog, groupa::attendance::getDataForManageDayOffTypesDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageDayOffTypesDialog, groupa::attendance::saveDataForManageDayOffTypesDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndCount, getDataForAvailableDaysOffTab, groupa::attendance::getDataForAvailableDaysOffTab, (QDate, startDate), (QDate, endDate), (QList<int>, userIds), (bool, showDeletedUsers), (QList<int>, departmentIds), (bool, withoutDepartment), (QList<int>, dayOffTypeIds), (orvane::common::attendance::OptionalLimit, limit), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForAvailableDaysOffTab, groupa::attendance::saveDataForAvailableDaysOffTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QSet<int>, getDayOffReferences, groupa::attendance::getDayOffReferences, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<int>, getDayOffTypeIdsNotInUse, groupa::attendance::getDayOffTypeIdsNotInUse, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForManageAvailableDayOffDialog, groupa::attendance::getDataForManageAvailableDayOffDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForManageAvailableDayOffDialog, groupa::attendance::saveDataForManageAvailableDayOffDialog, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForAssignDayOffDialog, groupa::attendance::getDataForAssignDayOffDialog, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::PendingDayOffs, calculatePendingDayOffs, groupa::attendance::calculatePendingDayOffs, (QDate, startDate), (QDate, endDate), (QList<int>, userIds), (int, dayOffId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::FileResult, exportAvailableDayoff, groupa::attendance::exportAvailableDayoff, (orvane::common::ExportFormats, formats), (int, year), (QList<int>, userIds), (QList<int>, departmentIds), (bool, includeDeletedUsers), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::AvailableDayOffImport, importAvailableDayoff, groupa::attendance::importAvailableDayoff, (QByteArray, data), (int, year), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForCopyEntriesDialog, groupa::attendance::saveDataForCopyEntriesDialog, (int, srcUserId), (bool, shifts), (bool, dayoffs), (bool, restdays), (QList<QDate>, dates), (QList<int>, dstUserIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::AggregationByDay, getWorktimeAggregation, groupa::attendance::getWorktimeAggregation, (orvane::common::WorktimeReportParams, params), (orvane::common::CallerContext, context), (std::shared_ptr<orvane::common::Callback<void>>, callback)) \
    RESULT_METHOD(orvane::common::attendance::ActivityIntervalsByDay, getActivityIntervals, groupa::attendance::getActivityIntervals, (orvane::common::WorktimeReportParams, params), (orvane::common::CallerContext, context), (std::shared_ptr<orvane::common::Callback<void>>, callback)) \
    RESULT_METHOD(orvane::common::WorktimeDataResponse, getWorktimeData, groupa::attendance::getWorktimeData, (orvane::common::WorktimeReportParams, fullParams), (QList<orvane::common::WorktimeDataFormat>, requiredFormats), (orvane::common::CallerContext, context), (std::shared_ptr<orvane::common::Callback<void>>, holderCallback)) \
    RESULT_METHOD(orvane::common::attendance::CombinedWorktime, getCombinedWorktime, groupa::attendance::getCombinedWorktime, (orvane::common::WorktimeReportParams, params), (orvane::common::CallerContext, context), (std::shared_ptr<orvane::common::Callback<void>>, callback)) \
    RESULT_METHOD(orvane::common::attendance::BalanceByDay, getWorktimeBalance, groupa::attendance::getWorktimeBalance, (orvane::common::WorktimeReportParams, params), (orvane::common::CallerContext, context), (std::shared_ptr<orvane::common::Callback<void>>, callback)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndBalances, getBalanceReportData, groupa::attendance::getBalanceReportData, (orvane::common::WorktimeReportParams, params), (int, balancePeriodId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndBalances, createOpeningCorrections, groupa::attendance::createOpeningCorrections, (orvane::common::WorktimeReportParams, params), (orvane::common::attendance::DateRangesById, datesByUsers), (orvane::common::attendance::NumbersByIdAndDate, allocatedMap), (int, balancePeriodId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndBalances, clearBalanceRow, groupa::attendance::clearBalanceRow, (orvane::common::WorktimeReportParams, params), (orvane::common::attendance::DateRangesById, datesByUsers), (int, balancePeriodId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeDayOffLimitCorrection, groupa::attendance::removeDayOffLimitCorrection, (int, correctionId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(removeWorktimeCorrection, groupa::attendance::removeWorktimeCorrection, (int, correctionId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveOverrideBalanceHandlingConfiguration, groupa::attendance::saveOverrideBalanceHandlingConfiguration, (std::shared_ptr<orvane::common::DataSet>, data), (orvane::common::CallerContext, context)) \
    VOID_METHOD(resetBalanceHandlingConfiguration, groupa::attendance::resetBalanceHandlingConfiguration, (int, balancePeriodId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(createCorrectionsFromBalance, groupa::attendance::createCorrectionsFromBalance, (std::shared_ptr<orvane::common::DataSet>, dataSet), (orvane::common::CallerContext, context)) \
    VOID_METHOD(burnBalancePeriods, groupa::attendance::burnBalancePeriods, (int, profileId), (orvane::common::CallerContext, context)) \
    VOID_METHOD(resetBalancePeriods, groupa::attendance::resetBalancePeriods, (int, periodId), (QList<int>, userIds), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(QList<orvane::common::FileResult>, exportWorktimeData, groupa::attendance::exportWorktimeData, (orvane::common::WorktimeReportParams, params), (orvane::common::ExportFormats, formats), (orvane::common::CallerContext, context)) \
    VOID_METHOD(resendAutomatedReport, groupa::attendance::resendAutomatedReport, (int, reportLogEntryId), (QList<int>, emailLogEntries), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForTerminalsPage, groupa::attendance::getDataForTerminalsPage, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForTerminalsPage, groupa::attendance::saveDataForTerminalsPage, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::DataSetAndWebConfig, getDataForPersonalWebConfigurationDialog, groupa::attendance::getDataForPersonalWebConfigurationDialog, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForPersonalWebConfigurationDialog, groupa::attendance::saveDataForPersonalWebConfigurationDialog, (orvane::common::PersonalWebConfigData, data), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForWorktimeLogWidget, groupa::attendance::getDataForWorktimeLogWidget, (QList<int>, userIdList), (QDate, fromAffectedDate), (QDate, toAffectedDate), (QList<orvane::db::WorktimeLogEntryEvent>, eventTypes), (QList<int>, responsibleAdminIds), (QList<int>, responsibleUserIds), (QDateTime, fromEntryTimestamp), (QDateTime, toEntryTimestamp), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::ImportError, canImportWorktimeData, groupa::attendance::canImportWorktimeData, (QByteArray, data), (orvane::common::WorktimeImportIdentifier, identifier), (orvane::common::CardDisplayFormat, cardFormat), (orvane::common::CallerContext, context)) \
    VOID_METHOD(flushWorktimeCache, groupa::attendance::flushWorktimeCache, (orvane::common::CallerContext, context)) \
    VOID_METHOD(runCacheDiagnostics, groupa::attendance::runCacheDiagnostics, ()) \
    VOID_METHOD(importWorktimeData, groupa::attendance::importWorktimeData, (QByteArray, data), (orvane::common::WorktimeImportIdentifier, identifier), (orvane::common::CardDisplayFormat, cardFormat), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(orvane::common::attendance::DayOffLimitViolations, validateContinousDayOffLimit, groupa::attendance::validateContinousDayOffLimit, (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::shared_ptr<orvane::common::DataSet>, getDataForWorktimeWebSettingsPage, groupa::attendance::getDataForWorktimeWebSettingsPage, (orvane::common::CallerContext, context)) \
    VOID_METHOD(saveDataForWorktimeWebGeneralSettingsTab, groupa::attendance::saveDataForWorktimeWebGeneralSettingsTab, (std::shared_ptr<orvane::common::DataSet>, modifiedData), (orvane::common::CallerContext, context)) \
    VOID_METHOD(generateTestUsers, groupa::attendance::generateTestUsers, (orvane::common::CallerContext, context), (int, userCount), (QString, nameSchema), (bool, generateEventsToo)) \
    VOID_METHOD(generateTestEvents, groupa::attendance::generateTestEvents, (orvane::common::CallerContext, context), (QList<int>, userIds), (QDate, fromDate), (QDate, toDate), (orvane::common::EventGenerationSchema, generationSchema)) \
    VOID_METHOD(createTestDatabase, groupa::attendance::createTestDatabase, (orvane::common::CallerContext, context)) \
    VOID_METHOD(induceWorktimeFailure, groupa::attendance::induceWorktimeFailure, (orvane::common::attendance::FailPoints, failPoints)) \
    RESULT_METHOD(orvane::common::attendance::FailPoints, getInducedFailPoints, groupa::attendance::getInducedFailPoints, ())

#define ORVANE_ATTENDANCE_METHODS(RESULT_METHOD, VOID_METHOD)                                                       \
    ORVANE_ATTENDANCE_REPORT_METHODS(RESULT_METHOD, VOID_METHOD)                                                    \
    ORVANE_ATTENDANCE_PROFILE_METHODS(RESULT_METHOD, VOID_METHOD)                                                   \
    ORVANE_ATTENDANCE_SHIFT_METHODS(RESULT_METHOD, VOID_METHOD)
