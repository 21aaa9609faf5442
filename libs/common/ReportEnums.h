#pragma once

#include "libs/serialization/EnumNameTable.h"

#include <QMetaType>

// Enumerations of reports, worktime data, balances, calendars, the attendance web and the payroll
// exports. Each travels as the name of its value (flag sets as names joined by "|").
namespace orvane::common {

enum class ActivityLayer : int
{
    Event = 0,
    Profile = 1,
    Custom = 2,
    Correction = 3,
    Allowance = 4,
    Temporary = 5,
};

enum class AdminAccessLevel : int
{
    None = 0,
    CalendarPage = 1,
    WorktimeProfilesPage = 2,
    BasicReportsPage = 4,
};

enum class AttendanceReportInfoField : int
{
    Month = 0,
    Company = 1,
    Employee = 2,
    TaxNumber = 3,
    Department = 4,
    JobTitle = 5,
    RegistartionNumber = 6,
    Location = 7,
    WorktimeProfile = 8,
    ReportName = 9,
    StartingBalance = 10,
    EndBalance = 11,
    CompletedDays = 12,
    WorkedAssignedHours = 13,
    OvertimeSummary = 14,
    HolidaysOnWorkday = 15,
};

enum class BalanceStatus : int
{
    Pending = 0,
    Successful = 1,
    VerificationFailed = 2,
    Error = 3,
};

enum class BossWebCalendarTypes : int
{
    ArrivalLeaveCorrection = 0,
    CustomWorktimeActivities = 1,
    WorkOnRestdays = 2,
    Shift = 3,
    RestDay = 4,
    LockMonth = 5,
};

enum class DateFilterRegion : int
{
    PastOnly = 0,
    IncludeFuture = 1,
};

enum class KulcsIncludedFiles : int
{
    None = 0,
    Assignments = 1,
    Overtimes = 2,
};

enum class NexonBerWorktimeHandling : int
{
    Assignment = 0,
    Actual = 1,
    Mixed = 2,
};

enum class PendingEditType : int
{
    Deleted = 0,
    New = 1,
};

enum class RecurringHolidayTimeUnit : int
{
    Year = 0,
    Month = 1,
    Week = 2,
    Day = 3,
};

enum class RelativeDateFilters : int
{
    Daily = 0,
    Monthly = 1,
    Yearly = 2,
    DailyAndMonthly = 3,
    MonthlyAndYearly = 4,
};

enum class RelativeIntervals : int
{
    Absolute = 0,
    Yesterday = 1,
    Today = 2,
    ThisMonth = 3,
    LastMonth = 4,
    Last30Days = 5,
    Next30Days = 6,
    NextMonth = 7,
    ThisYear = 8,
    LastYear = 9,
    NextYear = 10,
    Last7Days = 11,
    Next7Days = 12,
};

enum class ReportColumnCategories : int
{
    Root = 0,
    AttendanceBasics = 1,
    Overtime = 2,
    ActivityCode = 3,
    ActivityCodeCount = 4,
    Violation = 5,
    Break = 6,
    Raw = 7,
    RestDay = 8,
    UserData = 9,
    Accepted = 10,
    Attendance = 11,
    DayOffType = 12,
    Balance = 13,
    Allowance = 14,
    Dravik = 15,
    Lunmar = 16,
    WorktimeInShift = 17,
    WorktimeProfile = 18,
    Brekka = 19,
    BreaktimesByActivityCode = 20,
    BreaktimeActivityCode = 21,
    OvertimeSchedule = 22,
    Tamlin = 23,
    Zephra = 24,
    CustomFieldType = 25,
};

enum class ReportColumnTypes : int
{
    Username = 0,
    UserData = 1,
    Date = 2,
    Profile = 3,
    Shift = 4,
    Attendance = 5,
    ArrivalLeaveDifference = 6,
    Arrival = 7,
    Leave = 8,
    Worktime = 9,
    LateArrival = 10,
    EarlyLeave = 11,
    MandatoryTimeViolation = 12,
    UnaccountedActivities = 13,
    BalanceDelta = 14,
    Balance = 15,
    Overtime = 16,
    UnauthorizedOvertime = 17,
    ActivityCodeTime = 18,
    DayOfWeek = 19,
    Breaks = 20,
    PaidBreaks = 21,
    FixBreak = 22,
    RestTime = 23,
    DayOffTime = 24,
    FirstActivity = 25,
    LastActivity = 26,
    DayOffTypeTime = 27,
    CombinedTime = 28,
    BalanceMultiplier = 29,
    AllocatedTime = 30,
    PerformedTime = 31,
    RemainingTime = 32,
    BaseBalanceDelta = 33,
    OvertimeStarts = 34,
    IsAbsent = 35,
    Department = 36,
    DepartmentPayrollCode = 37,
    ConvertedOvertime = 38,
    IsRestDay = 39,
    TimeSpentOutside = 40,
    ActivityCodeCount = 41,
    RollingUnaccountedTime = 42,
    HarmfulWorkRatio = 43,
    HarmfulWorktime = 44,
    TotalWorktimeInInterval = 45,
    TotalUnaccountedTimeInInterval = 46,
    BalanceDeltaInInterval = 47,
    DepartmentFullPath = 48,
    UnauthorizedBreak = 49,
    ShiftCode = 50,
    NormalTime = 51,
    LunmarLineWorktime = 52,
    LunmarCostCenterWorktime = 53,
    LunmarWageWorktime = 54,
    DayOffDays = 55,
    ShiftWorktime = 56,
    ShiftDays = 57,
    ExtraShiftWorktime = 58,
    ExtraShiftDays = 59,
    SumShiftWorktime = 60,
    SumShiftDays = 61,
    CombinedTimeWithHolidays = 62,
    Delegacy = 63,
    DelegacyLocation = 64,
    DelegacyCategory = 65,
    DelegacyTime = 66,
    DelegacyRequester = 67,
    DelegacyApprover = 68,
    DelegacyReason = 69,
    DelegacyDate = 70,
    DayOffTimeOnWorkdays = 71,
    CalendarNotes = 72,
    UnpaidBreaktimeByCode = 73,
    PaidBreaktimeByCode = 74,
    AuthorizedBreatimeByCode = 75,
    UnauthorizedBreatimeByCode = 76,
    UnaccountedOvertime = 77,
    OvertimeScheduleByType = 78,
    OvertimeScheduleSummary = 79,
    PerformedDays = 80,
    PerformedWorkdays = 81,
    PerformedRestDays = 82,
    OvertimeViolation = 83,
    ViolatedRandomCheckings = 84,
    IsHolidayOnWorkday = 85,
    TamlinPaidBreaktime = 86,
    TamlinPaidTime = 87,
    ZephraProjectTime = 88,
    CustomField = 89,
    CorrectedArrival = 90,
    CorrectedLeave = 91,
};

enum class ReportDebugLevel : int
{
    None = 0,
    AtFinalization = 1,
    StepByStep = 2,
};

enum class ReportDocumentCount : int
{
    Multiple = 0,
    SingleTabbed = 1,
    SingleMerged = 2,
};

enum class ReportLevel : int
{
    None = 0,
    Raw = 1,
    Accepted = 2,
    Attendance = 3,
};

enum class ReportTypes : int
{
    None = 0,
    AttendanceRegistry = 1,
    UserMonthlyDetails = 2,
    MultipleUsersMonthlyActivities = 3,
    UserDailyActivities = 4,
    MultipleUsersDailyActivities = 5,
    UserCalendarReport = 6,
    PatrolReport = 7,
    MultipleUsersDetails = 8,
    Assignments = 9,
    NexonTime = 10,
    UserMonthlyActivities = 11,
    MultipleUsersSummary = 12,
    CompactJson = 13,
    Kulcs = 14,
    Novitax = 15,
    Baber = 16,
    BalanceReport = 17,
    DayOff = 18,
    ProHuman = 19,
    NexonBer = 20,
    EmployeeList = 21,
    QualitySoft = 22,
    ArmadaBer = 23,
    BaberEvent = 24,
    AbacusBer = 25,
    RawActivities = 26,
    Ulvard = 27,
    TruckActivity = 28,
    LogaEventsExport = 29,
    DayOffSummary = 30,
    QWILExport = 31,
    Kreasoft = 32,
};

enum class ReportUserIdentifier : int
{
    UserID = 0,
    EmployeeNumber = 1,
    TaxNumber = 2,
    ExternalID = 3,
};

enum class UserDataColumns : int
{
    DisplayName = 0,
    FirstName = 1,
    LastName = 2,
    JobTitle = 3,
    ValidFrom = 4,
    ValidTo = 5,
    UserId = 6,
    Gender = 7,
    Phone = 8,
    Email = 9,
    LastLogin = 10,
    InactivationDate = 11,
    BirthDay = 12,
    IsGuest = 13,
    IsActive = 14,
    IsWatched = 15,
    IsAnonymous = 16,
    IsHandicapped = 17,
    Address = 18,
    TaxNumber = 19,
    IdentityCardNumber = 20,
    EmployeeNumber = 21,
    ProfessionCategoryNumber = 22,
    Qualification = 23,
    Office = 24,
    Room = 25,
    Nationality = 26,
    Language = 27,
};

enum class WebCalendarRequestType : int
{
    Holiday = 0,
    HolidayDeletion = 1,
    Arrival = 2,
    Leave = 3,
    Event = 4,
    CustomActivity = 5,
    Comment = 6,
    WorktimeShift = 7,
    WorktimeShiftDeletion = 8,
    Delegacy = 9,
    DelegacyDeletion = 10,
    OvertimeSchedule = 11,
    OvertimeScheduleRelative = 12,
    OvertimeScheduleAbsolute = 13,
    OvertimeScheduleDeletion = 14,
};

enum class WorkShiftExportIncludes : int
{
    Shift = 1,
    ExtraShift = 2,
    Restday = 4,
};

enum class WorkShiftFormat : int
{
    ShiftCode = 0,
    ShiftName = 1,
    NormalTimeLine = 2,
};

enum class WorktimeDataFormat : int
{
    None = 0,
    Intervals = 1,
    Aggregated = 2,
    Detailed = 4,
    Balance = 8,
    Common = 16,
    ShiftOnly = 32,
};

} // namespace orvane::common

SQND_ENUM_NAMES(orvane::common::ActivityLayer, Plain, {0, "Event"}, {1, "Profile"}, {2, "Custom"}, {3, "Correction"}, {4, "Allowance"}, {5, "Temporary"})
SQND_ENUM_NAMES(orvane::common::AdminAccessLevel, Flags, {0, "None"}, {1, "CalendarPage"}, {2, "WorktimeProfilesPage"}, {4, "BasicReportsPage"})
SQND_ENUM_NAMES(orvane::common::AttendanceReportInfoField, Plain, {0, "Month"}, {1, "Company"}, {2, "Employee"}, {3, "TaxNumber"}, {4, "Department"}, {5, "JobTitle"}, {6, "RegistartionNumber"}, {7, "Location"}, {8, "WorktimeProfile"}, {9, "ReportName"}, {10, "StartingBalance"}, {11, "EndBalance"}, {12, "CompletedDays"}, {13, "WorkedAssignedHours"}, {14, "OvertimeSummary"}, {15, "HolidaysOnWorkday"})
SQND_ENUM_NAMES(orvane::common::BalanceStatus, Plain, {0, "Pending"}, {1, "Successful"}, {2, "VerificationFailed"}, {3, "Error"})
SQND_ENUM_NAMES(orvane::common::BossWebCalendarTypes, Plain, {0, "ArrivalLeaveCorrection"}, {1, "CustomWorktimeActivities"}, {2, "WorkOnRestdays"}, {3, "Shift"}, {4, "RestDay"}, {5, "LockMonth"})
SQND_ENUM_NAMES(orvane::common::DateFilterRegion, Plain, {0, "PastOnly"}, {1, "IncludeFuture"})
SQND_ENUM_NAMES(orvane::common::KulcsIncludedFiles, Flags, {0, "None"}, {1, "Assignments"}, {2, "Overtimes"})
SQND_ENUM_NAMES(orvane::common::NexonBerWorktimeHandling, Plain, {0, "Assignment"}, {1, "Actual"}, {2, "Mixed"})
SQND_ENUM_NAMES(orvane::common::PendingEditType, Plain, {0, "Deleted"}, {1, "New"})
SQND_ENUM_NAMES(orvane::common::RecurringHolidayTimeUnit, Plain, {0, "Year"}, {1, "Month"}, {2, "Week"}, {3, "Day"})
SQND_ENUM_NAMES(orvane::common::RelativeDateFilters, Plain, {0, "Daily"}, {1, "Monthly"}, {2, "Yearly"}, {3, "DailyAndMonthly"}, {4, "MonthlyAndYearly"})
SQND_ENUM_NAMES(orvane::common::RelativeIntervals, Plain, {0, "Absolute"}, {1, "Yesterday"}, {2, "Today"}, {3, "ThisMonth"}, {4, "LastMonth"}, {5, "Last30Days"}, {6, "Next30Days"}, {7, "NextMonth"}, {8, "ThisYear"}, {9, "LastYear"}, {10, "NextYear"}, {11, "Last7Days"}, {12, "Next7Days"})
SQND_ENUM_NAMES(orvane::common::ReportColumnCategories, Plain, {0, "Root"}, {1, "AttendanceBasics"}, {2, "Overtime"}, {3, "ActivityCode"}, {4, "ActivityCodeCount"}, {5, "Violation"}, {6, "Break"}, {7, "Raw"}, {8, "RestDay"}, {9, "UserData"}, {10, "Accepted"}, {11, "Attendance"}, {12, "DayOffType"}, {13, "Balance"}, {14, "Allowance"}, {15, "Dravik"}, {16, "Lunmar"}, {17, "WorktimeInShift"}, {18, "WorktimeProfile"}, {19, "Brekka"}, {20, "BreaktimesByActivityCode"}, {21, "BreaktimeActivityCode"}, {22, "OvertimeSchedule"}, {23, "Tamlin"}, {24, "Zephra"}, {25, "CustomFieldType"})
SQND_ENUM_NAMES(orvane::common::ReportColumnTypes, Plain, {0, "Username"}, {1, "UserData"}, {2, "Date"}, {3, "Profile"}, {4, "Shift"}, {5, "Attendance"}, {6, "ArrivalLeaveDifference"}, {7, "Arrival"}, {8, "Leave"}, {9, "Worktime"}, {10, "LateArrival"}, {11, "EarlyLeave"}, {12, "MandatoryTimeViolation"}, {13, "UnaccountedActivities"}, {14, "BalanceDelta"}, {15, "Balance"}, {16, "Overtime"}, {17, "UnauthorizedOvertime"}, {18, "ActivityCodeTime"}, {19, "DayOfWeek"}, {20, "Breaks"}, {21, "PaidBreaks"}, {22, "FixBreak"}, {23, "RestTime"}, {24, "DayOffTime"}, {25, "FirstActivity"}, {26, "LastActivity"}, {27, "DayOffTypeTime"}, {28, "CombinedTime"}, {29, "BalanceMultiplier"}, {30, "AllocatedTime"}, {31, "PerformedTime"}, {32, "RemainingTime"}, {33, "BaseBalanceDelta"}, {34, "OvertimeStarts"}, {35, "IsAbsent"}, {36, "Department"}, {37, "DepartmentPayrollCode"}, {38, "ConvertedOvertime"}, {39, "IsRestDay"}, {40, "TimeSpentOutside"}, {41, "ActivityCodeCount"}, {42, "RollingUnaccountedTime"}, {43, "HarmfulWorkRatio"}, {44, "HarmfulWorktime"}, {45, "TotalWorktimeInInterval"}, {46, "TotalUnaccountedTimeInInterval"}, {47, "BalanceDeltaInInterval"}, {48, "DepartmentFullPath"}, {49, "UnauthorizedBreak"}, {50, "ShiftCode"}, {51, "NormalTime"}, {52, "LunmarLineWorktime"}, {53, "LunmarCostCenterWorktime"}, {54, "LunmarWageWorktime"}, {55, "DayOffDays"}, {56, "ShiftWorktime"}, {57, "ShiftDays"}, {58, "ExtraShiftWorktime"}, {59, "ExtraShiftDays"}, {60, "SumShiftWorktime"}, {61, "SumShiftDays"}, {62, "CombinedTimeWithHolidays"}, {63, "Delegacy"}, {64, "DelegacyLocation"}, {65, "DelegacyCategory"}, {66, "DelegacyTime"}, {67, "DelegacyRequester"}, {68, "DelegacyApprover"}, {69, "DelegacyReason"}, {70, "DelegacyDate"}, {71, "DayOffTimeOnWorkdays"}, {72, "CalendarNotes"}, {73, "UnpaidBreaktimeByCode"}, {74, "PaidBreaktimeByCode"}, {75, "AuthorizedBreatimeByCode"}, {76, "UnauthorizedBreatimeByCode"}, {77, "UnaccountedOvertime"}, {78, "OvertimeScheduleByType"}, {79, "OvertimeScheduleSummary"}, {80, "PerformedDays"}, {81, "PerformedWorkdays"}, {82, "PerformedRestDays"}, {83, "OvertimeViolation"}, {84, "ViolatedRandomCheckings"}, {85, "IsHolidayOnWorkday"}, {86, "TamlinPaidBreaktime"}, {87, "TamlinPaidTime"}, {88, "ZephraProjectTime"}, {89, "CustomField"}, {90, "CorrectedArrival"}, {91, "CorrectedLeave"})
SQND_ENUM_NAMES(orvane::common::ReportDebugLevel, Plain, {0, "None"}, {1, "AtFinalization"}, {2, "StepByStep"})
SQND_ENUM_NAMES(orvane::common::ReportDocumentCount, Plain, {0, "Multiple"}, {1, "SingleTabbed"}, {2, "SingleMerged"})
SQND_ENUM_NAMES(orvane::common::ReportLevel, Plain, {0, "None"}, {1, "Raw"}, {2, "Accepted"}, {3, "Attendance"})
SQND_ENUM_NAMES(orvane::common::ReportTypes, Plain, {0, "None"}, {1, "AttendanceRegistry"}, {2, "UserMonthlyDetails"}, {3, "MultipleUsersMonthlyActivities"}, {4, "UserDailyActivities"}, {5, "MultipleUsersDailyActivities"}, {6, "UserCalendarReport"}, {7, "PatrolReport"}, {8, "MultipleUsersDetails"}, {9, "Assignments"}, {10, "NexonTime"}, {11, "UserMonthlyActivities"}, {12, "MultipleUsersSummary"}, {13, "CompactJson"}, {14, "Kulcs"}, {15, "Novitax"}, {16, "Baber"}, {17, "BalanceReport"}, {18, "DayOff"}, {19, "ProHuman"}, {20, "NexonBer"}, {21, "EmployeeList"}, {22, "QualitySoft"}, {23, "ArmadaBer"}, {24, "BaberEvent"}, {25, "AbacusBer"}, {26, "RawActivities"}, {27, "Ulvard"}, {28, "TruckActivity"}, {29, "LogaEventsExport"}, {30, "DayOffSummary"}, {31, "QWILExport"}, {32, "Kreasoft"})
SQND_ENUM_NAMES(orvane::common::ReportUserIdentifier, Plain, {0, "UserID"}, {1, "EmployeeNumber"}, {2, "TaxNumber"}, {3, "ExternalID"})
SQND_ENUM_NAMES(orvane::common::UserDataColumns, Plain, {0, "DisplayName"}, {1, "FirstName"}, {2, "LastName"}, {3, "JobTitle"}, {4, "ValidFrom"}, {5, "ValidTo"}, {6, "UserId"}, {7, "Gender"}, {8, "Phone"}, {9, "Email"}, {10, "LastLogin"}, {11, "InactivationDate"}, {12, "BirthDay"}, {13, "IsGuest"}, {14, "IsActive"}, {15, "IsWatched"}, {16, "IsAnonymous"}, {17, "IsHandicapped"}, {18, "Address"}, {19, "TaxNumber"}, {20, "IdentityCardNumber"}, {21, "EmployeeNumber"}, {22, "ProfessionCategoryNumber"}, {23, "Qualification"}, {24, "Office"}, {25, "Room"}, {26, "Nationality"}, {27, "Language"})
SQND_ENUM_NAMES(orvane::common::WebCalendarRequestType, Plain, {0, "Holiday"}, {1, "HolidayDeletion"}, {2, "Arrival"}, {3, "Leave"}, {4, "Event"}, {5, "CustomActivity"}, {6, "Comment"}, {7, "WorktimeShift"}, {8, "WorktimeShiftDeletion"}, {9, "Delegacy"}, {10, "DelegacyDeletion"}, {11, "OvertimeSchedule"}, {12, "OvertimeScheduleRelative"}, {13, "OvertimeScheduleAbsolute"}, {14, "OvertimeScheduleDeletion"})
SQND_ENUM_NAMES(orvane::common::WorkShiftExportIncludes, Flags, {1, "Shift"}, {2, "ExtraShift"}, {4, "Restday"})
SQND_ENUM_NAMES(orvane::common::WorkShiftFormat, Plain, {0, "ShiftCode"}, {1, "ShiftName"}, {2, "NormalTimeLine"})
SQND_ENUM_NAMES(orvane::common::WorktimeDataFormat, Flags, {0, "None"}, {1, "Intervals"}, {2, "Aggregated"}, {4, "Detailed"}, {8, "Balance"}, {16, "Common"}, {32, "ShiftOnly"})

Q_DECLARE_METATYPE(orvane::common::ActivityLayer)
Q_DECLARE_METATYPE(orvane::common::AdminAccessLevel)
Q_DECLARE_METATYPE(orvane::common::AttendanceReportInfoField)
Q_DECLARE_METATYPE(orvane::common::BalanceStatus)
Q_DECLARE_METATYPE(orvane::common::BossWebCalendarTypes)
Q_DECLARE_METATYPE(orvane::common::DateFilterRegion)
Q_DECLARE_METATYPE(orvane::common::KulcsIncludedFiles)
Q_DECLARE_METATYPE(orvane::common::NexonBerWorktimeHandling)
Q_DECLARE_METATYPE(orvane::common::PendingEditType)
Q_DECLARE_METATYPE(orvane::common::RecurringHolidayTimeUnit)
Q_DECLARE_METATYPE(orvane::common::RelativeDateFilters)
Q_DECLARE_METATYPE(orvane::common::RelativeIntervals)
Q_DECLARE_METATYPE(orvane::common::ReportColumnCategories)
Q_DECLARE_METATYPE(orvane::common::ReportColumnTypes)
Q_DECLARE_METATYPE(orvane::common::ReportDebugLevel)
Q_DECLARE_METATYPE(orvane::common::ReportDocumentCount)
Q_DECLARE_METATYPE(orvane::common::ReportLevel)
Q_DECLARE_METATYPE(orvane::common::ReportTypes)
Q_DECLARE_METATYPE(orvane::common::ReportUserIdentifier)
Q_DECLARE_METATYPE(orvane::common::UserDataColumns)
Q_DECLARE_METATYPE(orvane::common::WebCalendarRequestType)
Q_DECLARE_METATYPE(orvane::common::WorkShiftExportIncludes)
Q_DECLARE_METATYPE(orvane::common::WorkShiftFormat)
Q_DECLARE_METATYPE(orvane::common::WorktimeDataFormat)
