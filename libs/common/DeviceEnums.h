#pragma once

#include "libs/serialization/EnumNameTable.h"

#include <QMetaType>

// Enumerations of devices, access control, events, connections, imports, external databases
// and the tutorial. Each travels as the name of its value (flag sets as names joined by "|").
namespace orvane::common {

enum class BatchEmailType : int
{
    WorktimeRequestApproval = 0,
    HollbrookNotification = 1,
};

enum class CardDisplayFormat : int
{
    F6h10d = 0,
    F2h10d4h10d = 1,
    F8h10d = 2,
    F4h10d4h10d = 3,
    F12h15d = 4,
    F16h20d = 5,
    F6h8d = 6,
};

enum class CardState : int
{
    All = 0,
    Active = 1,
    Inactive = 2,
    Lost = 3,
    Known = 4,
    Unknown = 5,
};

enum class CheckUserResponse : int
{
    NoProblem = 0,
    AnotherCompany = 1,
    Deleted = 2,
    NotExists = 3,
};

enum class CompatibilityFunction : int
{
    DoorProfile = 0,
    FirstCard = 1,
    MultiCard = 2,
    AntiPassback = 3,
    Interlock = 4,
    Masterlock = 5,
    DoNotDisturb = 6,
    HeadcountLimit = 7,
    Parking = 8,
    Patrol = 9,
    Bistabil = 10,
    Bagcheck = 11,
};

enum class CompatibilityMode : int
{
    Enabled = 0,
    Warning = 1,
    Exclusion = 2,
};

enum class ConnectionMode : int
{
    Http = 0,
    Https = 1,
    HttpsSelfSigned = 2,
    HttpsInternal = 3,
    None = 4,
};

enum class DatabaseType : int
{
    SQLite3 = 0,
    PostgreSQL = 1,
    Server = 2,
    Empty = 3,
};

enum class EntityChange : int
{
    Persisted = 1,
    Updated = 2,
    Removing = 4,
    Removed = 8,
    PersistedOrUpdated = 3,
    AnyCompleted = 11,
    Any = 15,
    HistoricChanged = 16,
};

enum class EventGenerationSchema : int
{
    FixRegular = 0,
    FixLate = 1,
    FixBreaking = 2,
    FixOutsider = 3,
    FixIrregular = 4,
    FixBusy = 5,
    ThreeShift = 6,
};

enum class EventSeverity : int
{
    General = 0,
    Alert = 1,
    Critical = 2,
    Warning = 3,
    Grant = 4,
    System = 5,
    Unknown = 6,
};

enum class EventTestMode : int
{
    Off = 0,
    Continous = 1,
    OneShot = 2,
};

enum class EventTestPushMode : int
{
    Off = 0,
    Normal = 1,
    Burst = 2,
    RerverseBurst = 3,
};

enum class FingerprintResult : int
{
    Success = 97,
    ScanSuccess = 98,
    ScanFail = 99,
    NotFound = 105,
    NotMatch = 106,
    TryAgain = 107,
    Timeout = 108,
    MemFull = 109,
    ExistId = 110,
    FingerLimit = 114,
    Continue = 116,
    Unsupported = 117,
    InvalidId = 118,
    TimeoutMatch = 122,
    Busy = 128,
    Canceled = 129,
    DataError = 130,
    DataOk = 131,
    ExistFinger = 134,
    RejectedId = 144,
    DuressFinger = 145,
    EntranceLimit = 148,
    Locked = 161,
    FakeDetected = 176,
};

enum class FirmwareTarget : int
{
    MainCPU = 0,
    CoCPU = 1,
};

enum class FirmwareUpdateStatus : int
{
    InProgress = 0,
    Finished = 1,
    Failed = 2,
};

enum class GuestStressTestUploadConfig : int
{
    DontUpload = 0,
    UploadWhenFinished = 1,
    UploadBySteps = 2,
};

enum class ImportExportErrorCodes : int
{
    NoError = 0,
    Unknown = 100,
    InvalidData = 101,
    CreatorColumnMissing = 102,
    CreatorFoundNonexistantEntity = 103,
    MoreThenOneCreatorColumns = 104,
    NoEndOfDocument = 105,
    DuplicatedItem = 106,
    DuplicatedColumn = 107,
    MandatoryColumnMissing = 108,
    DuplicatedEmailAddress = 110,
    DuplicatedExternalId = 111,
    InvalidDate = 112,
    InvalidTime = 113,
    InvalidUser = 114,
    InvalidActivity = 115,
    InvalidCertificateType = 116,
    UnknownColumn = 117,
    CreatorFoundExistingEntityWithAnotherCompany = 118,
    CardBelongsToOtherCompany = 119,
    VehicleWithLicensePlateDoesNotExists = 121,
    VehicleLicensePlateAlreadyInUse = 122,
};

enum class IncompatibilityCode : int
{
    WInterlockKeptOpen = 0,
    WCountParkingKeptOpen = 1,
    ExMulticardFirstcard = 2,
    WABPFirstCard = 3,
    WMulticardAPB = 4,
    ExMulticardCountParking = 5,
    ExMulticardBagcheck = 6,
    ExAPBBistable = 7,
    WParkingMasterlock = 8,
    ExMasterlockBistable = 9,
    ExDisturbBistable = 10,
    ExCountParking = 11,
    ExCountParkingBistable = 12,
    ExBagcheckBistable = 13,
    ExPatrolBistable = 14,
};

enum class PatrolCheckpointState : int
{
    NotYet = 0,
    Checked = 1,
    Late = 2,
    Missed = 3,
};

enum class RelationChange : int
{
    Linked = 1,
    Unlinked = 2,
    Any = 3,
    HistoricChanged = 4,
};

enum class ResourceLockType : int
{
    Read = 1,
    Write = 2,
};

enum class ResponseType : int
{
    Success = 0,
    ConnectionFailed = 1,
    TableNotFound = 2,
    ColumnNotFound = 3,
    DriverNotFound = 4,
    SqlError = 5,
};

enum class SMTPEncryptionType : int
{
    Unencrypted = 0,
    SSL = 1,
    TLS = 2,
};

enum class SMTPSSLTolerance : int
{
    Strict = 0,
    AllowSelfSigned = 1,
    IgnoreAllErrors = 2,
};

enum class TerminalFirmwareTarget : int
{
    Application = 0,
    Extension = 1,
};

enum class TerminalHeartbeatResponseOperation : int
{
    GetLog = 0,
    GetStatus = 1,
    UpdateFirmware = 2,
    RebootDevice = 3,
    ResetDatabase = 4,
    ResetAndUpload = 5,
    SystemPasswordChanged = 6,
};

enum class TerminalIdleSetup : int
{
    Logo = 0,
    StockImageSlide = 1,
    CustomImageSlide = 2,
};

enum class TutorialStep : int
{
    GlobalSettings = 0,
    ControllerConfigurations = 1,
    DoorsAndMaps = 3,
    AccessGroups = 4,
    UsersAndDepartments = 5,
    AccessZones = 6,
    TimeProfiles = 7,
    AccessPrivileges = 8,
    AccessMap = 9,
};

enum class TutorialStepState : int
{
    NotDone = 0,
    Done = 1,
    Current = 2,
    Skipped = 3,
};

enum class UploadRequestResult : int
{
    Started = 0,
    Queued = 1,
    Finished = 2,
    Failed = 3,
};

} // namespace orvane::common

SQND_ENUM_NAMES(orvane::common::BatchEmailType, Plain, {0, "WorktimeRequestApproval"}, {1, "HollbrookNotification"})
SQND_ENUM_NAMES(orvane::common::CardDisplayFormat, Plain, {0, "F6h10d"}, {1, "F2h10d4h10d"}, {2, "F8h10d"}, {3, "F4h10d4h10d"}, {4, "F12h15d"}, {5, "F16h20d"}, {6, "F6h8d"})
SQND_ENUM_NAMES(orvane::common::CardState, Plain, {0, "All"}, {1, "Active"}, {2, "Inactive"}, {3, "Lost"}, {4, "Known"}, {5, "Unknown"})
SQND_ENUM_NAMES(orvane::common::CheckUserResponse, Plain, {0, "NoProblem"}, {1, "AnotherCompany"}, {2, "Deleted"}, {3, "NotExists"})
SQND_ENUM_NAMES(orvane::common::CompatibilityFunction, Plain, {0, "DoorProfile"}, {1, "FirstCard"}, {2, "MultiCard"}, {3, "AntiPassback"}, {4, "Interlock"}, {5, "Masterlock"}, {6, "DoNotDisturb"}, {7, "HeadcountLimit"}, {8, "Parking"}, {9, "Patrol"}, {10, "Bistabil"}, {11, "Bagcheck"})
SQND_ENUM_NAMES(orvane::common::CompatibilityMode, Plain, {0, "Enabled"}, {1, "Warning"}, {2, "Exclusion"})
SQND_ENUM_NAMES(orvane::common::ConnectionMode, Plain, {0, "Http"}, {1, "Https"}, {2, "HttpsSelfSigned"}, {3, "HttpsInternal"}, {4, "None"})
SQND_ENUM_NAMES(orvane::common::DatabaseType, Plain, {0, "SQLite3"}, {1, "PostgreSQL"}, {2, "Server"}, {3, "Empty"})
SQND_ENUM_NAMES(orvane::common::EntityChange, Flags, {1, "Persisted"}, {2, "Updated"}, {4, "Removing"}, {8, "Removed"}, {3, "PersistedOrUpdated"}, {11, "AnyCompleted"}, {15, "Any"}, {16, "HistoricChanged"})
SQND_ENUM_NAMES(orvane::common::EventGenerationSchema, Plain, {0, "FixRegular"}, {1, "FixLate"}, {2, "FixBreaking"}, {3, "FixOutsider"}, {4, "FixIrregular"}, {5, "FixBusy"}, {6, "ThreeShift"})
SQND_ENUM_NAMES(orvane::common::EventSeverity, Plain, {0, "General"}, {1, "Alert"}, {2, "Critical"}, {3, "Warning"}, {4, "Grant"}, {5, "System"}, {6, "Unknown"})
SQND_ENUM_NAMES(orvane::common::EventTestMode, Plain, {0, "Off"}, {1, "Continous"}, {2, "OneShot"})
SQND_ENUM_NAMES(orvane::common::EventTestPushMode, Plain, {0, "Off"}, {1, "Normal"}, {2, "Burst"}, {3, "RerverseBurst"})
SQND_ENUM_NAMES(orvane::common::FingerprintResult, Plain, {97, "Success"}, {98, "ScanSuccess"}, {99, "ScanFail"}, {105, "NotFound"}, {106, "NotMatch"}, {107, "TryAgain"}, {108, "Timeout"}, {109, "MemFull"}, {110, "ExistId"}, {114, "FingerLimit"}, {116, "Continue"}, {117, "Unsupported"}, {118, "InvalidId"}, {122, "TimeoutMatch"}, {128, "Busy"}, {129, "Canceled"}, {130, "DataError"}, {131, "DataOk"}, {134, "ExistFinger"}, {144, "RejectedId"}, {145, "DuressFinger"}, {148, "EntranceLimit"}, {161, "Locked"}, {176, "FakeDetected"})
SQND_ENUM_NAMES(orvane::common::FirmwareTarget, Plain, {0, "MainCPU"}, {1, "CoCPU"})
SQND_ENUM_NAMES(orvane::common::FirmwareUpdateStatus, Plain, {0, "InProgress"}, {1, "Finished"}, {2, "Failed"})
SQND_ENUM_NAMES(orvane::common::GuestStressTestUploadConfig, Plain, {0, "DontUpload"}, {1, "UploadWhenFinished"}, {2, "UploadBySteps"})
SQND_ENUM_NAMES(orvane::common::ImportExportErrorCodes, Plain, {0, "NoError"}, {100, "Unknown"}, {101, "InvalidData"}, {102, "CreatorColumnMissing"}, {103, "CreatorFoundNonexistantEntity"}, {104, "MoreThenOneCreatorColumns"}, {105, "NoEndOfDocument"}, {106, "DuplicatedItem"}, {107, "DuplicatedColumn"}, {108, "MandatoryColumnMissing"}, {110, "DuplicatedEmailAddress"}, {111, "DuplicatedExternalId"}, {112, "InvalidDate"}, {113, "InvalidTime"}, {114, "InvalidUser"}, {115, "InvalidActivity"}, {116, "InvalidCertificateType"}, {117, "UnknownColumn"}, {118, "CreatorFoundExistingEntityWithAnotherCompany"}, {119, "CardBelongsToOtherCompany"}, {121, "VehicleWithLicensePlateDoesNotExists"}, {122, "VehicleLicensePlateAlreadyInUse"})
SQND_ENUM_NAMES(orvane::common::IncompatibilityCode, Plain, {0, "WInterlockKeptOpen"}, {1, "WCountParkingKeptOpen"}, {2, "ExMulticardFirstcard"}, {3, "WABPFirstCard"}, {4, "WMulticardAPB"}, {5, "ExMulticardCountParking"}, {6, "ExMulticardBagcheck"}, {7, "ExAPBBistable"}, {8, "WParkingMasterlock"}, {9, "ExMasterlockBistable"}, {10, "ExDisturbBistable"}, {11, "ExCountParking"}, {12, "ExCountParkingBistable"}, {13, "ExBagcheckBistable"}, {14, "ExPatrolBistable"})
SQND_ENUM_NAMES(orvane::common::PatrolCheckpointState, Plain, {0, "NotYet"}, {1, "Checked"}, {2, "Late"}, {3, "Missed"})
SQND_ENUM_NAMES(orvane::common::RelationChange, Flags, {1, "Linked"}, {2, "Unlinked"}, {3, "Any"}, {4, "HistoricChanged"})
SQND_ENUM_NAMES(orvane::common::ResourceLockType, Plain, {1, "Read"}, {2, "Write"})
SQND_ENUM_NAMES(orvane::common::ResponseType, Plain, {0, "Success"}, {1, "ConnectionFailed"}, {2, "TableNotFound"}, {3, "ColumnNotFound"}, {4, "DriverNotFound"}, {5, "SqlError"})
SQND_ENUM_NAMES(orvane::common::SMTPEncryptionType, Plain, {0, "Unencrypted"}, {1, "SSL"}, {2, "TLS"})
SQND_ENUM_NAMES(orvane::common::SMTPSSLTolerance, Plain, {0, "Strict"}, {1, "AllowSelfSigned"}, {2, "IgnoreAllErrors"})
SQND_ENUM_NAMES(orvane::common::TerminalFirmwareTarget, Plain, {0, "Application"}, {1, "Extension"})
SQND_ENUM_NAMES(orvane::common::TerminalHeartbeatResponseOperation, Plain, {0, "GetLog"}, {1, "GetStatus"}, {2, "UpdateFirmware"}, {3, "RebootDevice"}, {4, "ResetDatabase"}, {5, "ResetAndUpload"}, {6, "SystemPasswordChanged"})
SQND_ENUM_NAMES(orvane::common::TerminalIdleSetup, Plain, {0, "Logo"}, {1, "StockImageSlide"}, {2, "CustomImageSlide"})
SQND_ENUM_NAMES(orvane::common::TutorialStep, Plain, {0, "GlobalSettings"}, {1, "ControllerConfigurations"}, {3, "DoorsAndMaps"}, {4, "AccessGroups"}, {5, "UsersAndDepartments"}, {6, "AccessZones"}, {7, "TimeProfiles"}, {8, "AccessPrivileges"}, {9, "AccessMap"})
SQND_ENUM_NAMES(orvane::common::TutorialStepState, Plain, {0, "NotDone"}, {1, "Done"}, {2, "Current"}, {3, "Skipped"})
SQND_ENUM_NAMES(orvane::common::UploadRequestResult, Plain, {0, "Started"}, {1, "Queued"}, {2, "Finished"}, {3, "Failed"})

Q_DECLARE_METATYPE(orvane::common::BatchEmailType)
Q_DECLARE_METATYPE(orvane::common::CardDisplayFormat)
Q_DECLARE_METATYPE(orvane::common::CardState)
Q_DECLARE_METATYPE(orvane::common::CheckUserResponse)
Q_DECLARE_METATYPE(orvane::common::CompatibilityFunction)
Q_DECLARE_METATYPE(orvane::common::CompatibilityMode)
Q_DECLARE_METATYPE(orvane::common::ConnectionMode)
Q_DECLARE_METATYPE(orvane::common::DatabaseType)
Q_DECLARE_METATYPE(orvane::common::EntityChange)
Q_DECLARE_METATYPE(orvane::common::EventGenerationSchema)
Q_DECLARE_METATYPE(orvane::common::EventSeverity)
Q_DECLARE_METATYPE(orvane::common::EventTestMode)
Q_DECLARE_METATYPE(orvane::common::EventTestPushMode)
Q_DECLARE_METATYPE(orvane::common::FingerprintResult)
Q_DECLARE_METATYPE(orvane::common::FirmwareTarget)
Q_DECLARE_METATYPE(orvane::common::FirmwareUpdateStatus)
Q_DECLARE_METATYPE(orvane::common::GuestStressTestUploadConfig)
Q_DECLARE_METATYPE(orvane::common::ImportExportErrorCodes)
Q_DECLARE_METATYPE(orvane::common::IncompatibilityCode)
Q_DECLARE_METATYPE(orvane::common::PatrolCheckpointState)
Q_DECLARE_METATYPE(orvane::common::RelationChange)
Q_DECLARE_METATYPE(orvane::common::ResourceLockType)
Q_DECLARE_METATYPE(orvane::common::ResponseType)
Q_DECLARE_METATYPE(orvane::common::SMTPEncryptionType)
Q_DECLARE_METATYPE(orvane::common::SMTPSSLTolerance)
Q_DECLARE_METATYPE(orvane::common::TerminalFirmwareTarget)
Q_DECLARE_METATYPE(orvane::common::TerminalHeartbeatResponseOperation)
Q_DECLARE_METATYPE(orvane::common::TerminalIdleSetup)
Q_DECLARE_METATYPE(orvane::common::TutorialStep)
Q_DECLARE_METATYPE(orvane::common::TutorialStepState)
Q_DECLARE_METATYPE(orvane::common::UploadRequestResult)
