#pragma once

// The entity enumerations that the records carry. Each comes from the entity library's own header
// when that exists; until then a stand-in with placeholder value names keeps the records building.
// The records rely only on the entity library's text conversion, never on these names.

#include "libs/entity/AttendanceRequestStatus.h"
#include "libs/entity/EntityEnums.h"

#if __has_include("libs/entity/ACUAcuType.h")
#include "libs/entity/ACUAcuType.h"
#else
namespace orvane::db {
enum class ACUAcuType : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(ACUAcuType, Plain, {0, "ACUAcuType0"}, {1, "ACUAcuType1"}, {2, "ACUAcuType2"})
#endif

#if __has_include("libs/entity/ActivityCategory.h")
#include "libs/entity/ActivityCategory.h"
#else
namespace orvane::db {
enum class ActivityCategory : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value7 = 7
};
} // namespace orvane::db
ORVANE_DB_ENUM(ActivityCategory, Plain, {0, "ActivityCategory0"}, {1, "ActivityCategory1"}, {2, "ActivityCategory2"}, {7, "ActivityCategory7"})
#endif

#if __has_include("libs/entity/CustomActivityKind.h")
#include "libs/entity/CustomActivityKind.h"
#else
namespace orvane::db {
enum class CustomActivityKind : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2,
    Value3 = 3
};
} // namespace orvane::db
ORVANE_DB_ENUM(CustomActivityKind, Plain, {0, "CustomActivityKind0"}, {1, "CustomActivityKind1"}, {2, "CustomActivityKind2"}, {3, "CustomActivityKind3"})
#endif

#if __has_include("libs/entity/ShiftDetectionMethods.h")
#include "libs/entity/ShiftDetectionMethods.h"
#else
namespace orvane::db {
enum class ShiftDetectionMethods : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(ShiftDetectionMethods, Plain, {0, "ShiftDetectionMethods0"}, {1, "ShiftDetectionMethods1"}, {2, "ShiftDetectionMethods2"})
#endif

#if __has_include("libs/entity/WorktimeCorrectionKind.h")
#include "libs/entity/WorktimeCorrectionKind.h"
#else
namespace orvane::db {
enum class WorktimeCorrectionKind : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(WorktimeCorrectionKind, Plain, {0, "WorktimeCorrectionKind0"}, {1, "WorktimeCorrectionKind1"}, {2, "WorktimeCorrectionKind2"})
#endif

#if __has_include("libs/entity/WorktimeProblemSeverities.h")
#include "libs/entity/WorktimeProblemSeverities.h"
#else
namespace orvane::db {
enum class WorktimeProblemSeverities : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(WorktimeProblemSeverities, Plain, {0, "WorktimeProblemSeverities0"}, {1, "WorktimeProblemSeverities1"}, {2, "WorktimeProblemSeverities2"})
#endif

#if __has_include("libs/entity/WorktimeProblems.h")
#include "libs/entity/WorktimeProblems.h"
#else
namespace orvane::db {
enum class WorktimeProblems : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(WorktimeProblems, Plain, {0, "WorktimeProblems0"}, {1, "WorktimeProblems1"}, {2, "WorktimeProblems2"})
#endif

#if __has_include("libs/entity/WorktimeTerminalTerminalType.h")
#include "libs/entity/WorktimeTerminalTerminalType.h"
#else
namespace orvane::db {
enum class WorktimeTerminalTerminalType : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(WorktimeTerminalTerminalType, Plain, {0, "WorktimeTerminalTerminalType0"}, {1, "WorktimeTerminalTerminalType1"}, {2, "WorktimeTerminalTerminalType2"})
#endif
