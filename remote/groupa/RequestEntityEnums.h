#pragma once

// The entity enumerations that request rows send by name. Each comes from the entity library's own
// header when that exists; until then a stand-in with placeholder names keeps the rows building.
// Bodies carry whatever text the entity library gives.

#include "libs/entity/EntityEnums.h"

#if __has_include("libs/entity/AutomatedReportLogEntryStatus.h")
#include "libs/entity/AutomatedReportLogEntryStatus.h"
#else
namespace orvane::db {
enum class AutomatedReportLogEntryStatus : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(AutomatedReportLogEntryStatus, Plain, {0, "AutomatedReportLogEntryStatus0"}, {1, "AutomatedReportLogEntryStatus1"}, {2, "AutomatedReportLogEntryStatus2"})
#endif

#if __has_include("libs/entity/SavedFilterFilterType.h")
#include "libs/entity/SavedFilterFilterType.h"
#else
namespace orvane::db {
enum class SavedFilterFilterType : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(SavedFilterFilterType, Plain, {0, "SavedFilterFilterType0"}, {1, "SavedFilterFilterType1"}, {2, "SavedFilterFilterType2"})
#endif

#if __has_include("libs/entity/PatrolRouteTraversalStatus.h")
#include "libs/entity/PatrolRouteTraversalStatus.h"
#else
namespace orvane::db {
enum class PatrolRouteTraversalStatus : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(PatrolRouteTraversalStatus, Plain, {0, "PatrolRouteTraversalStatus0"}, {1, "PatrolRouteTraversalStatus1"}, {2, "PatrolRouteTraversalStatus2"})
#endif

#if __has_include("libs/entity/WorktimeLogEntryEvent.h")
#include "libs/entity/WorktimeLogEntryEvent.h"
#else
namespace orvane::db {
enum class WorktimeLogEntryEvent : int
{
    Value0 = 0,
    Value1 = 1,
    Value2 = 2
};
} // namespace orvane::db
ORVANE_DB_ENUM(WorktimeLogEntryEvent, Plain, {0, "WorktimeLogEntryEvent0"}, {1, "WorktimeLogEntryEvent1"}, {2, "WorktimeLogEntryEvent2"})
#endif

