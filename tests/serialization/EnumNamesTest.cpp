#include "tests/serialization/SerializationTestSupport.h"

#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "serialization/values/EnumText.h"

#include <gtest/gtest.h>

using namespace orvane::common;
using sqnd::serialization::enumFromName;
using sqnd::serialization::enumToName;

namespace {

template<class E>
std::string nameOf(int value)
{
    return enumToName(static_cast<E>(value));
}

template<class E>
int valueOf(const std::string& text, int start)
{
    E value = static_cast<E>(start);
    enumFromName(text, value);
    return static_cast<int>(value);
}

} // namespace

TEST(EnumNames, ValuesBecomeNames)
{
    struct Case
    {
        std::string (*write)(int);
        int value;
        const char* text;
    };
    const Case cases[] = {
        {nameOf<CompatibilityMode>, 1, "Warning"},
        {nameOf<CompatibilityMode>, 3, ""},
        {nameOf<CompatibilityMode>, -1, ""},
        {nameOf<ResourceLockType>, 0, ""},
        {nameOf<FingerprintResult>, 0x61, "Success"},
        {nameOf<FingerprintResult>, 0x64, ""},
        {nameOf<ConnectionMode>, 4, "None"},
        {nameOf<ReportDebugLevel>, 2, "StepByStep"},
        {nameOf<ReportColumnTypes>, 91, "CorrectedLeave"},
        {nameOf<ReportColumnTypes>, 92, ""},
        {nameOf<EntityChange>, 0, ""},
        {nameOf<EntityChange>, 32, ""},
        {nameOf<EntityChange>, 3, "Persisted|Updated|PersistedOrUpdated"},
        {nameOf<EntityChange>, 15, "Persisted|Updated|Removing|Removed|PersistedOrUpdated|AnyCompleted|Any"},
        {nameOf<RelationChange>, 3, "Linked|Unlinked|Any"},
        {nameOf<AdminAccessLevel>, 0, "None"},
        {nameOf<AdminAccessLevel>, 5, "None|CalendarPage|BasicReportsPage"},
        {nameOf<WorktimeDataFormat>, 36, "None|Detailed|ShiftOnly"},
        {nameOf<WorktimeDataFormat>, 64, "None"},
        {nameOf<WorktimeDataFormat>, 8, "None|Balance"},
        {nameOf<WorkShiftExportIncludes>, 0, ""},
        {nameOf<WorkShiftExportIncludes>, 7, "Shift|ExtraShift|Restday"},
        {nameOf<KulcsIncludedFiles>, 3, "None|Assignments|Overtimes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.write(c.value), c.text) << c.value;
}

TEST(EnumNames, NamesBecomeValues)
{
    struct Case
    {
        int (*read)(const std::string&, int);
        const char* text;
        int start;
        int expected;
    };
    const Case cases[] = {
        {valueOf<CompatibilityMode>, "Warning", 0, 1},
        {valueOf<CompatibilityMode>, "warning", 2, 2},
        {valueOf<CompatibilityMode>, "Warning ", 2, 2},
        {valueOf<CompatibilityMode>, "", 2, 2},
        {valueOf<ResourceLockType>, "Write", 0, 2},
        {valueOf<ImportExportErrorCodes>, "Unknown", 0, 100},
        {valueOf<ReportColumnTypes>, "UnauthorizedBreatimeByCode", 0, 76},
        {valueOf<ReportUserIdentifier>, "UserId", 2, 2},
        {valueOf<ReportUserIdentifier>, "UserID", 2, 0},
        {valueOf<EntityChange>, "Any", 0, 15},
        {valueOf<EntityChange>, "Removed|Linked", 0, 8},
        {valueOf<EntityChange>, "Persisted||Updated", 0, 3},
        {valueOf<EntityChange>, "Persisted | Updated", 0, 0},
        {valueOf<EntityChange>, "", 5, 0},
        {valueOf<EntityChange>, "HistoricChanged|Removed", 0, 24},
        {valueOf<WorkShiftExportIncludes>, "Restday|Shift|Nope", 0, 5},
        {valueOf<WorkShiftExportIncludes>, "|Restday|", 0, 4},
        {valueOf<WorktimeDataFormat>, "None|Balance", 0, 8},
        {valueOf<AdminAccessLevel>, "None|WorktimeProfilesPage|BasicReportsPage", 0, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(c.text, c.start), c.expected) << c.text;
}

// Every name of every table reads back as its value (flag sets: every named mask).
TEST(EnumNames, EveryNameRoundTrips)
{
    int tables = 0;
    auto check = [&tables](auto tag) {
        using E = decltype(tag);
        using Names = sqnd::serialization::EnumNames<E>;
        ++tables;
        for (const auto& row : Names::rows) {
            E value = static_cast<E>(-12345);
            ASSERT_TRUE(enumFromName(enumToName(static_cast<E>(row.value)), value) || row.value == 0) << row.name;
            EXPECT_EQ(static_cast<int>(value), row.value) << row.name;
        }
    };
#define ORVANE_TEST_ENUM_ROW(Name) check(Name{});
    ORVANE_COMMON_ENUM_TYPES(ORVANE_TEST_ENUM_ROW)
#undef ORVANE_TEST_ENUM_ROW
    EXPECT_EQ(tables, 55);
}
