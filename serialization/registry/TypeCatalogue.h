#pragma once

// The data-transfer types filed in the serializer registries: one row per type.
// Records of orvane::common, filed in DTOSerializers under "orvane::common::<Name>".
#define ORVANE_COMMON_RECORD_TYPES_1(X) \
    X(ACUUploadStatus) \
    X(ActivityIntervalBase) \
    X(ActivityIntervalsBase) \
    X(AggregatedWorktimeBase) \
    X(AssignmentCalendarException) \
    X(AssignmentCompanyCalendar) \
    X(AssignmentDataForEvaluation) \
    X(AssignmentDayOffEntry) \
    X(AssignmentDayOffType) \
    X(AssignmentDayType) \
    X(AssignmentInterval) \
    X(AssignmentNormalWorkTimeline) \
    X(AssignmentOverrideTemplateRelation) \
    X(AssignmentOvertimeSchedule) \
    X(AssignmentProfile) \
    X(AssignmentRecurringHoliday) \
    X(AssignmentRecurringsAndAssignments) \
    X(AssignmentShiftDay) \
    X(AssignmentShiftEntry)

#define ORVANE_COMMON_RECORD_TYPES_2(X) \
    X(AssignmentShiftTypes) \
    X(AssignmentTimelineValue) \
    X(AssignmentWorkResourcesTemplate) \
    X(AssignmentWorktimeProfile) \
    X(AssignmentWorktimeShift) \
    X(AssignmentsDefaultRequirement) \
    X(AssignmentsOverrideRequirement) \
    X(AssignmentsRequirementRelation) \
    X(AssignmentsTemplate) \
    X(AssignmentsUser) \
    X(AssignmentsWorkRole) \
    X(BalanceDataBase) \
    X(BreaktimeData) \
    X(CompanyAndRelatedAdminGroup) \
    X(DailyLastEvent) \
    X(DataHandlingResult) \
    X(DetailedActivitiesBase) \
    X(DetailedActivityBase) \
    X(EventStressTestParameters)

#define ORVANE_COMMON_RECORD_TYPES_3(X) \
    X(FileResultBase) \
    X(FilterEntityChanges) \
    X(FingerprintData) \
    X(FingerprintDto) \
    X(FirmwareInfo) \
    X(GuestStressTestParameters) \
    X(ImportErrorErrors) \
    X(InitialClientData) \
    X(LPRResult) \
    X(LPRStatus) \
    X(LoadedPlugin) \
    X(LoadedPluginCheck) \
    X(LoginProvider) \
    X(PatrolCheckpointData) \
    X(PatrolTraversalData) \
    X(PendingActivityIntervalBase) \
    X(PendingCalendarEntryBase) \
    X(PendingCorrectionBase) \
    X(QWILExportParams)

#define ORVANE_COMMON_RECORD_TYPES_4(X) \
    X(RelativeIntervalBase) \
    X(ReportColumnBase) \
    X(SMTPConnection) \
    X(TerminalFirmware) \
    X(TerminalFirmwareBundle) \
    X(TerminalFirmwareCatalog) \
    X(TerminalFirmwareInfo) \
    X(TerminalFirmwareSlice) \
    X(TerminalHeartbeatResponse) \
    X(TerminalInitializationData) \
    X(WebCertificate) \
    X(WebCertificateFilterCertificateTypes) \
    X(WebCertificateFilterDepartments) \
    X(WebCertificateFilterUsers) \
    X(WebCertificateFilters) \
    X(WorkShiftExportFormat) \
    X(WorktimeMeta) \
    X(WorktimeReportParamsBase) \
    X(XlsxExportTheme)

#define ORVANE_COMMON_RECORD_TYPES(X) \
    ORVANE_COMMON_RECORD_TYPES_1(X) \
    ORVANE_COMMON_RECORD_TYPES_2(X) \
    ORVANE_COMMON_RECORD_TYPES_3(X) \
    ORVANE_COMMON_RECORD_TYPES_4(X)

// Enumerations of orvane::common, filed in EnumSerializers under "orvane::common::<Name>".
#define ORVANE_COMMON_ENUM_TYPES(X) \
    X(ActivityLayer) \
    X(AdminAccessLevel) \
    X(AttendanceReportInfoField) \
    X(BalanceStatus) \
    X(BatchEmailType) \
    X(BossWebCalendarTypes) \
    X(CardDisplayFormat) \
    X(CardState) \
    X(CheckUserResponse) \
    X(CompatibilityFunction) \
    X(CompatibilityMode) \
    X(ConnectionMode) \
    X(DatabaseType) \
    X(DateFilterRegion) \
    X(EntityChange) \
    X(EventGenerationSchema) \
    X(EventSeverity) \
    X(EventTestMode) \
    X(EventTestPushMode) \
    X(FingerprintResult) \
    X(FirmwareTarget) \
    X(FirmwareUpdateStatus) \
    X(GuestStressTestUploadConfig) \
    X(ImportExportErrorCodes) \
    X(IncompatibilityCode) \
    X(KulcsIncludedFiles) \
    X(NexonBerWorktimeHandling) \
    X(PatrolCheckpointState) \
    X(PendingEditType) \
    X(RecurringHolidayTimeUnit) \
    X(RelationChange) \
    X(RelativeDateFilters) \
    X(RelativeIntervals) \
    X(ReportColumnCategories) \
    X(ReportColumnTypes) \
    X(ReportDebugLevel) \
    X(ReportDocumentCount) \
    X(ReportLevel) \
    X(ReportTypes) \
    X(ReportUserIdentifier) \
    X(ResourceLockType) \
    X(ResponseType) \
    X(SMTPEncryptionType) \
    X(SMTPSSLTolerance) \
    X(TerminalFirmwareTarget) \
    X(TerminalHeartbeatResponseOperation) \
    X(TerminalIdleSetup) \
    X(TutorialStep) \
    X(TutorialStepState) \
    X(UploadRequestResult) \
    X(UserDataColumns) \
    X(WebCalendarRequestType) \
    X(WorkShiftExportIncludes) \
    X(WorkShiftFormat) \
    X(WorktimeDataFormat)

namespace orvane::serialization {

// Files every row above in the registries, declares the meta-types under the same names, and
// binds the registered entity and relation classes for pointer reading and writing. Called once
// at start-up (again it replaces the entries with equal ones); never left to static initialisers.
void registerSerializationTypes();

namespace catalogue_detail {
// The record rows are filed by four sources of their own (registry/RegisterCommonRecords<N>.cpp),
// compiled apart: each instantiates the readers and writers of a quarter of the records.
void registerCommonRecords1();
void registerCommonRecords2();
void registerCommonRecords3();
void registerCommonRecords4();
// The complex types and nested enumerations of the entity library (registry/RegisterEntityRecords.cpp).
void registerEntityRecords();
} // namespace catalogue_detail

} // namespace orvane::serialization
