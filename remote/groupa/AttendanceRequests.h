#pragma once

#include "remote/core/RequestRow.h"
#include "remote/groupa/GroupARequestTypes.h"
#include "libs/services/WorktimeImportIdentifier.h"

// Request rows of "AttendanceAPIService": one argument record and serializer per remote method.
#define ORVANE_GA_ATTENDANCE_ROWS(REQUEST, EMPTY) \
    REQUEST("AttendanceAPIService", burnBalancePeriods, None, (int, profileId), (Context, context)) \
    REQUEST("AttendanceAPIService", calculatePendingDayOffs, None, (QDate, startDate), (QDate, endDate), (IntList, userIds), (int, dayOffId), (Context, context)) \
    REQUEST("AttendanceAPIService", canAccessServerPath, None, (QString, serverPath), (Context, context)) \
    REQUEST("AttendanceAPIService", canAccessWorktimeData, None, (Context, context)) \
    REQUEST("AttendanceAPIService", canImportWorktimeData, None, (QByteArray, data), (common::WorktimeImportIdentifier, identifier), (common::CardDisplayFormat, cardFormat), (Context, context)) \
    REQUEST("AttendanceAPIService", checkCacheIntegrity, None, (Context, context)) \
    REQUEST("AttendanceAPIService", clearBalanceRow, None, (common::WorktimeReportParams, params), (DateRangesByKey, datesByUsers), (int, balancePeriodId), (Context, context)) \
    REQUEST("AttendanceAPIService", clearPermanentCache, None, (QDate, clearBeforeThisDate), (IntList, userIds), (Context, context)) \
    REQUEST("AttendanceAPIService", clearSpecificCorrections, None, (DateList, dates), (IntList, userIds), (Context, context)) \
    REQUEST("AttendanceAPIService", clearSpecificCustomActivities, None, (DateList, dates), (IntList, userIds), (Context, context)) \
    REQUEST("AttendanceAPIService", clearSpecificPermanentCache, None, (DateList, dates), (IntList, userIds), (Context, context)) \
    REQUEST("AttendanceAPIService", createCorrectionsFromBalance, None, (DataSetPtr, dataSet), (Context, context)) \
    REQUEST("AttendanceAPIService", createOpeningCorrections, None, (common::WorktimeReportParams, params), (DateRangesByKey, datesByUsers), (DateNumbersByKey, allocatedMap), (int, balancePeriodId), (Context, context)) \
    REQUEST("AttendanceAPIService", createTestDatabase, None, (Context, context)) \
    REQUEST("AttendanceAPIService", ensurePermanentCache, None, (QDate, ensureAfterThisDate), (IntList, userIds), (Context, context)) \
    REQUEST("AttendanceAPIService", exportAvailableDayoff, None, (common::ExportFormats, formats), (int, year), (IntList, userIds), (IntList, departmentIds), (bool, includeDeletedUsers), (Context, context)) \
    REQUEST("AttendanceAPIService", exportShiftCalendar, None, (common::ExportFormats, format), (common::WorkShiftExportFormat, shiftFormat), (QDate, from), (QDate, to), (IntList, userIds), (Context, context), (UserShiftsOrderingList, orderingList)) \
    REQUEST("AttendanceAPIService", exportWorktimeData, None, (common::WorktimeReportParams, params), (common::ExportFormats, formats), (Context, context)) \
    REQUEST("AttendanceAPIService", flushWorktimeCache, None, (Context, context)) \
    REQUEST("AttendanceAPIService", generateTestEvents, None, (Context, context), (IntList, userIds), (QDate, fromDate), (QDate, toDate), (common::EventGenerationSchema, generationSchema)) \
    REQUEST("AttendanceAPIService", generateTestUsers, None, (Context, context), (int, userCount), (QString, nameSchema), (OptFlag, generateEventsToo)) \
    REQUEST("AttendanceAPIService", getActivityCodeIdsWithBreakRule, None, (IntList, activityCodeIds), (Context, context)) \
    REQUEST("AttendanceAPIService", getActivityCodeIdsWithCustomActivity, None, (IntList, activityCodeIds), (Context, context)) \
    REQUEST("AttendanceAPIService", getActivityIntervals, None, (common::WorktimeReportParams, params), (Context, context), (OptVoidCallback, callback)) \
    REQUEST("AttendanceAPIService", getBalanceReportData, None, (common::WorktimeReportParams, params), (int, balancePeriodId), (Context, context)) \
    REQUEST("AttendanceAPIService", getCalendarDataForUserCalendarTabByDepartment, None, (int, departmentId), (QDate, from), (Context, context)) \
    REQUEST("AttendanceAPIService", getCalendarDataForUserCalendarTabByUser, None, (int, userId), (QDate, from), (Context, context)) \
    REQUEST("AttendanceAPIService", getCalendarDayDataForUserCalendarTab, None, (int, departmentId), (QDate, day), (Context, context)) \
    REQUEST("AttendanceAPIService", getCombinedWorktime, None, (common::WorktimeReportParams, params), (Context, context), (OptVoidCallback, callback)) \
    REQUEST("AttendanceAPIService", getDataForActivityCodesTab, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForAssignDayOffDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForAssignWorktimeProfileDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForAutomatedReportsDialog, None, (SavedFilterTypePlainList, filterTypes), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForAvailableDaysOffTab, None, (QDate, startDate), (QDate, endDate), (IntList, userIds), (bool, showDeletedUsers), (IntList, departmentIds), (bool, withoutDepartment), (IntList, dayOffTypeIds), (OptIntPair, limit), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForBalanceProfilesDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForCompanyCalendar, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForDayOffReport, None, (common::WorktimeReportParams, fullParams), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForDefaultActivityCodesTab, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForEditActivityCodeDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForEditWorktimeProfileDialog, None, (OptInt, profileId), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForManageAvailableDayOffDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForManageDayOffTypesDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForManageDayTypesDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForManageRecurringHolidaysDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForManageWorkRolesDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForManageWorktimeSettingsDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForNewReportsTab, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForOvertimeTypeDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForPersonalWebConfigurationDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForReport, None, (common::WorktimeReportParams, fullParams), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForReportExport, None, (Context, context), (SavedFilterTypeList, requestedFilters)) \
    REQUEST("AttendanceAPIService", getDataForReportFilters, None, (Context, context), (SavedFilterTypeList, requestedFilters)) \
    REQUEST("AttendanceAPIService", getDataForShiftCalendarTab, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForTakeDayOffDialog, None, (DateNumbersByKey, userIdsAndDates), (int, dayOffTypeId), (QDate, referenceData), (Context, context), (OptDayOffEntriesByUser, pendingDayOffsByUser), (OptIntSet, deletedDayOffIds)) \
    REQUEST("AttendanceAPIService", getDataForTerminalsPage, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForUserCalendarTab, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForUserCalendarWidget, None, (int, userId), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForWorktimeCacheSettingsDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForWorktimeLockingDialog, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForWorktimeLogWidget, None, (IntList, userIdList), (QDate, fromAffectedDate), (QDate, toAffectedDate), (WorktimeLogEventList, eventTypes), (IntList, responsibleAdminIds), (IntList, responsibleUserIds), (QDateTime, fromEntryTimestamp), (QDateTime, toEntryTimestamp), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForWorktimeProfilesTab, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForWorktimeUsersTab, None, (bool, showDeletedUsers), (Context, context)) \
    REQUEST("AttendanceAPIService", getDataForWorktimeWebSettingsPage, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDayOffReferences, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getDayOffTypeIdsNotInUse, None, (Context, context)) \
    EMPTY("AttendanceAPIService", getInducedFailPoints) \
    REQUEST("AttendanceAPIService", getLockedUsersOnInterval, None, (IntList, userIds), (QDate, fromDate), (QDate, toDate), (IntPairList, newLockings), (Context, context)) \
    REQUEST("AttendanceAPIService", getOvertimeReferencesMap, None, (Context, context)) \
    REQUEST("AttendanceAPIService", getProjectionForWorktimeProfilesTab, None, (Context, context), (IntList, userIds), (IntList, departmentIds), (bool, showNullDepartment), (IntList, profileIds), (bool, showNullProfile), (OptIntPair, limit), (WorktimeUsersOrderingList, order), (OptDateTimeNow, date)) \
    REQUEST("AttendanceAPIService", getShiftDataForCalendarTab, None, (common::WorktimeReportParams, params), (Context, context)) \
    REQUEST("AttendanceAPIService", getUserDataForShiftCalendarTab_1, None, (QDate, from), (QDate, end), (IntList, departments), (bool, withoutDepartment), (IntList, users), (IntList, worktimeProfiles), (bool, withoutWorktimeProfile), (int, pageSize), (int, pageOffset), (Context, context), (UserShiftsOrderingList, orderingList)) \
    REQUEST("AttendanceAPIService", getUserDataForShiftCalendarTab_2, None, (QDate, from), (QDate, end), (IntList, departments), (bool, withoutDepartment), (IntList, users), (IntList, worktimeProfiles), (bool, withoutWorktimeProfile), (QString, jobTitle), (IntList, hadrellLines), (int, pageSize), (int, pageOffset), (Context, context), (UserShiftsOrderingList, orderingList)) \
    REQUEST("AttendanceAPIService", getWorktimeAggregation, None, (common::WorktimeReportParams, params), (Context, context), (OptVoidCallback, callback)) \
    REQUEST("AttendanceAPIService", getWorktimeBalance, None, (common::WorktimeReportParams, params), (Context, context), (OptVoidCallback, callback)) \
    REQUEST("AttendanceAPIService", getWorktimeData, None, (common::WorktimeReportParams, fullParams), (WorktimeFormatList, requiredFormats), (Context, context), (VoidCallback, holderCallback)) \
    REQUEST("AttendanceAPIService", hasCollisionInDepartments, None, (DateList, dates), (int, departmentId), (Context, context)) \
    EMPTY("AttendanceAPIService", hasDayOffTypes) \
    REQUEST("AttendanceAPIService", importAvailableDayoff, None, (QByteArray, data), (int, year), (common::ExportFormats, formats), (Context, context)) \
    REQUEST("AttendanceAPIService", importWorktimeData, None, (QByteArray, data), (common::WorktimeImportIdentifier, identifier), (common::CardDisplayFormat, cardFormat), (Context, context)) \
    REQUEST("AttendanceAPIService", induceWorktimeFailure, None, (DateFormatsByKey, failPoints)) \
    REQUEST("AttendanceAPIService", removeActivityCodes, None, (IntMap, activityIdsToRemoveWithReplacementsIds), (Context, context)) \
    REQUEST("AttendanceAPIService", removeDayOffLimitCorrection, None, (int, correctionId), (Context, context)) \
    REQUEST("AttendanceAPIService", removeWorktimeCorrection, None, (int, correctionId), (Context, context)) \
    REQUEST("AttendanceAPIService", removeWorktimeProfiles, None, (IntList, profileIds), (Context, context)) \
    REQUEST("AttendanceAPIService", resendAutomatedReport, None, (int, reportLogEntryId), (IntList, emailLogEntries), (Context, context)) \
    REQUEST("AttendanceAPIService", resetBalanceHandlingConfiguration, None, (int, balancePeriodId), (Context, context)) \
    REQUEST("AttendanceAPIService", resetBalancePeriods, None, (int, periodId), (IntList, userIds), (Context, context)) \
    EMPTY("AttendanceAPIService", runCacheDiagnostics) \
    REQUEST("AttendanceAPIService", saveDataForAssignWorktimeProfileDialog, None, (DataSetPtr, modifiedData), (DatePair, assignmentRange), (DateRangesByKey, intervalsToDelete), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForAttendanceReportSettingsOptionalColumns, None, (int, profileId), (ReportColumnsByGroup, fixedMap), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForAutomatedReportsDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForAvailableDaysOffTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForBalanceProfilesDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForCompanyCalendar, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForCopyEntriesDialog, None, (int, srcUserId), (bool, shifts), (bool, dayoffs), (bool, restdays), (DateList, dates), (IntList, dstUserIds), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForDefaultActivityCodesTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForEditActivityCodeDialog, None, (int, activityCodeId), (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForEditWorktimeProfileDialog, None, (int, profileId), (int, originalProfileId), (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForManageAvailableDayOffDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForManageDayOffTypesDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForManageDayTypesDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForManageRecurringHolidaysDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForManageWorkRolesDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForManageWorktimeSettingsDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForOvertimeTypeDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForPersonalWebConfigurationDialog, None, (common::PersonalWebConfigData, data), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForReportCorrections, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForSavedReports, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForTerminalsPage, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForUserCalendarWidget, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForWorktimeCacheSettingsDialog, None, (DataSetPtr, modifiedData), (bool, isWorktimeCacheDisabled), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForWorktimeLockingDialog, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveDataForWorktimeWebGeneralSettingsTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", saveOverrideBalanceHandlingConfiguration, None, (DataSetPtr, data), (Context, context)) \
    REQUEST("AttendanceAPIService", saveUserDataForShiftCalendarTab, None, (DataSetPtr, modifiedData), (Context, context)) \
    REQUEST("AttendanceAPIService", setActivityCodeAsDefault, None, (int, activityId), (IntList, readerIds), (IntList, zoneIds), (bool, isDefault), (Context, context)) \
    REQUEST("AttendanceAPIService", setAttendaceExceptions, None, (IntList, zoneIds), (IntList, readerIds), (bool, isException), (Context, context)) \
    REQUEST("AttendanceAPIService", validateContinousDayOffLimit, None, (Context, context))


namespace orvane::remote::groupa::attendance {

ORVANE_GA_ATTENDANCE_ROWS(ORVANE_REQUEST, ORVANE_EMPTY_REQUEST)

} // namespace orvane::remote::groupa::attendance
