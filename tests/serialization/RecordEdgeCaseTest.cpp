#include "tests/serialization/RecordTestSupport.h"

#include "serialization/records/AggregatedWorktimeBase.h"
#include "serialization/records/AssignmentDataForEvaluation.h"
#include "serialization/records/AssignmentsUser.h"
#include "serialization/records/DetailedActivitiesBase.h"
#include "serialization/records/FilterEntityChanges.h"
#include "serialization/records/FingerprintData.h"
#include "serialization/records/FingerprintDto.h"
#include "serialization/records/LPRResult.h"
#include "serialization/records/PatrolTraversalData.h"
#include "serialization/records/QWILExportParams.h"
#include "serialization/records/WebCertificateFilters.h"
#include "serialization/records/TerminalFirmware.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::serialization;
using namespace orvane::test;

namespace record_edge_tests {

class RecordEdgeCases : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { setUpSerializationTypes(); }

    template<class T>
    static std::string write(const T& record)
    {
        const std::string text = writeJson([&](cereal::JSONOutputArchive& ar) {
            ar.setNextName("r");
            writeValue(ar, record);
        });
        return text.substr(5, text.size() - 6);
    }

    template<class T>
    static T read(const std::string& object, T record = T{})
    {
        readJson("{\"r\":" + object + "}", [&](cereal::JSONInputArchive& ar) {
            ar.setNextName("r");
            readValue(ar, record);
        });
        return record;
    }

    // The message of the failure of reading the object into a default record of the type.
    static std::string readFailure(const std::string& type, const std::string& object)
    {
        return thrownMessage([&] {
            RecordObject record(type);
            record.read(object);
        });
    }
};

} // namespace record_edge_tests

using record_edge_tests::RecordEdgeCases;

// The server's spellings are the only names read: the ordinary spelling is an unknown member.
TEST_F(RecordEdgeCases, OnlyTheServersSpellingsFillTheirMembers)
{
    struct Case
    {
        const char* type;
        const char* member;
        const char* sample;
    };
    const Case cases[] = {
        {"AssignmentCompanyCalendar", "exceptionIds", "[1]"},
        {"AssignmentsWorkRole", "defaultTemplateMap", R"({"1":2})"},
        {"AssignmentWorktimeProfile", "id", "7"},
        {"AssignmentWorktimeProfile", "name", R"("n")"},
        {"AssignmentShiftDay", "dayOffs", R"([{"dayOffId":1,"status":2}])"},
        {"GuestStressTestParameters", "deleteGuests", "true"},
        {"PendingCorrectionBase", "overtimeTypeId", "5"},
        {"ImportErrorErrors", "invalidValue", R"("v")"},
        {"SMTPConnection", "userName", R"("u")"},
        {"WebCertificateFilterUsers", "userName", R"("u")"},
        {"ACUUploadStatus", "message_", R"("x")"},
        {"WorkShiftExportFormat", "includeGuessedShifts_", "true"},
        {"PatrolTraversalData", "checkpointStates_", R"([{"readerId":1}])"},
        {"BalanceDataBase", "totalUnaccountedTimeInInterval_", "9"},
        {"WorktimeReportParamsBase", "pendingDataSet_", "@@DataSet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.member);
        RecordObject defaults(c.type);
        RecordObject record(c.type);
        record.read("{\"" + std::string(c.member) + "\":" + expandSample(c.sample) + "}");
        EXPECT_EQ(record.write(), defaults.write());
    }
}

TEST_F(RecordEdgeCases, ValuesOfTheWrongKindFailTheRead)
{
    struct Case
    {
        const char* type;
        const char* object;
        const char* message;
    };
    const Case cases[] = {
        {"ActivityIntervalsBase", R"({"warnings":["a"]})", "rapidjson internal assertion failure: IsString()"},
        {"DetailedActivityBase", R"({"activityCategory":"3"})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {"FirmwareInfo", R"({"capabilities":{"a":1}})", "rapidjson internal assertion failure: IsArray()"},
        {"ACUUploadStatus", R"({"warnings":"w"})", "rapidjson internal assertion failure: IsObject()"},
        {"LoadedPlugin", R"({"buildNumber":12})", "rapidjson internal assertion failure: IsString()"},
        {"LPRResult", R"({"sequence":-1})", "rapidjson internal assertion failure: data_.f.flags & kUintFlag"},
        {"LPRResult", R"({"sequence":"1"})", "rapidjson internal assertion failure: data_.f.flags & kUintFlag"},
        {"TerminalHeartbeatResponse", R"({"lastEvent":-1})", "rapidjson internal assertion failure: data_.f.flags & kUintFlag"},
        {"SMTPConnection", R"({"port":"25"})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        // A 16-bit member refuses values beyond its range instead of keeping their low bits.
        {"LPRResult", R"({"sequence":65537})", "Value out of the 16-bit range: 65537"},
        // Map keys that name no key make the document undecodable.
        {"AssignmentsUser", R"({"shifts":{"2024-02-30":1}})", "Invalid map key: 2024-02-30"},
        {"AggregatedWorktimeBase", R"({"overtimeByType":{"x":1}})", "Invalid map key: x"},
        {"FirmwareInfo", R"({"resourceFiles":{"GPU":"g.bin"}})", "Invalid map key: GPU"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readFailure(c.type, c.object), c.message) << c.type << " " << c.object;
}

TEST_F(RecordEdgeCases, SixteenBitMemberTakesItsWholeRange)
{
    EXPECT_EQ(read<common::LPRResult>(R"({"sequence":65535})").sequence_, 65535);
    EXPECT_EQ(read<common::LPRResult>(R"({"sequence":0})").sequence_, 0);
}

// Keys are written in ascending order whatever order they were read in; dates as "yyyy-MM-dd".
TEST_F(RecordEdgeCases, MapsWriteTheirKeysInAscendingOrder)
{
    struct Case
    {
        const char* type;
        const char* object;
        const char* member;
        const char* written;
    };
    const Case cases[] = {
        {"AssignmentsUser", R"({"shifts":{"2024-03-02":2,"2024-03-01":1}})", "shifts", R"({"2024-03-01":1,"2024-03-02":2})"},
        {"BalanceDataBase", R"({"overtimeByType":{"10":1,"9":2,"2":3}})", "overtimeByType", R"({"2":3,"9":2,"10":1})"},
        {"AggregatedWorktimeBase", R"({"overtimeByType":{"3":30,"1":15}})", "overtimeByType", R"({"1":15,"3":30})"},
        {"AssignmentWorktimeShift", R"({"normalWorkTimelineByDay":{"5":{},"1":{}}})", "normalWorkTimelineByDay",
         R"({"1":{"id":0,"startTime":"","endTime":""},"5":{"id":0,"startTime":"","endTime":""}})"},
        {"FirmwareInfo", R"({"resourceFiles":{"CoCPU":"c","MainCPU":"m"}})", "resourceFiles", R"({"MainCPU":"m","CoCPU":"c"})"},
        {"TerminalFirmwareInfo", R"({"resourceFiles":{"Extension":"e","Application":"a"}})", "resourceFiles",
         R"({"Application":"a","Extension":"e"})"},
        {"LPRResult", R"({"pictureFiles":{"b.jpg":"BAUG","a.jpg":"AQID"}})", "pictureFiles", R"({"a.jpg":"AQID","b.jpg":"BAUG"})"},
        // A role whose user list is empty stays an entry of its date.
        {"AssignmentDataForEvaluation", R"({"userWorkRoleRelations":{"2024-03-05":{"7":[],"2":[4,3]}}})", "userWorkRoleRelations",
         R"({"2024-03-05":{"2":[4,3],"7":[]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        RecordObject record(c.type);
        record.read(c.object);
        std::string written;
        for (const auto& member : splitMembers(record.write())) {
            if (member.first == c.member)
                written = member.second;
        }
        EXPECT_EQ(written, c.written);
    }
}

// A list takes the length of its array: elements beyond it are dropped, each element is read
// into a fresh record.
TEST_F(RecordEdgeCases, NestedListsTakeTheLengthOfTheirArrays)
{
    common::DetailedActivitiesBase activities;
    activities.activities_ = QList<common::DetailedActivity>{{}, {}, {}};
    activities.activities_[0].activityCode_ = 7;
    activities.activities_[0].readerName_ = QStringLiteral("gate");
    activities = read(R"({"activities":[{"activityCode":3}]})", activities);
    ASSERT_EQ(activities.activities_.size(), 1);
    EXPECT_EQ(activities.activities_[0].activityCode_, 3);
    EXPECT_EQ(activities.activities_[0].readerName_, QString());

    common::PatrolTraversalData traversal;
    traversal.checkpointStates = QList<common::PatrolCheckpointData>{{}, {}, {}, {}, {}};
    traversal = read(R"({"checkpointStates":[{"timeItTook":90,"timeLimit":300},{"state":"Missed"}]})", traversal);
    ASSERT_EQ(traversal.checkpointStates.size(), 2);
    EXPECT_EQ(traversal.checkpointStates[0].timeItTook_, 90);
    EXPECT_EQ(traversal.checkpointStates[0].timeLimit_, 300);
    EXPECT_EQ(traversal.checkpointStates[1].state_, common::PatrolCheckpointState::Missed);

    common::WebCertificateFilters filters;
    filters.users_ = QList<common::WebCertificateFilterUsers>{{}, {}, {}, {}, {}};
    filters = read(R"({"users":[{"id":1,"userName":"x"},{"id":2,"name":"b"}]})", filters);
    ASSERT_EQ(filters.users_.size(), 2);
    EXPECT_EQ(filters.users_[0].name_, QString());
    EXPECT_EQ(filters.users_[1].name_, QStringLiteral("b"));

    common::QWILExportParams params;
    params.columns_ = QList<common::ReportColumn>{{}, {}, {}};
    EXPECT_TRUE(read(R"({"columns":[]})", params).columns_.isEmpty());
    EXPECT_EQ(read(R"({"companyName":"c"})", params).columns_.size(), 3);
}

TEST_F(RecordEdgeCases, OptionalMembersAreEmptiedByAReadWithoutThem)
{
    common::AggregatedWorktimeBase worktime;
    worktime.balance_ = 0;
    worktime.dailyLastEvent_ = common::DailyLastEvent{};
    EXPECT_NE(write(worktime).find(R"("warnings":"","balance":0,"balanceDelta":0,"expectedWork")"), std::string::npos) << write(worktime);
    worktime = read(R"({"balanceDelta":5})", worktime);
    EXPECT_FALSE(worktime.balance_);
    EXPECT_FALSE(worktime.dailyLastEvent_);
    EXPECT_EQ(worktime.balanceDelta_, 5);

    common::TerminalFirmware firmware;
    firmware.deleteData_ = true;
    firmware = read(R"({"data":"AQID"})", firmware);
    EXPECT_FALSE(firmware.deleteData_);
    EXPECT_EQ(firmware.data_, QByteArray("\x01\x02\x03"));
    firmware.deleteData_ = false;
    EXPECT_EQ(write(firmware), R"({"data":"AQID","length":0,"version":"","deleteData":false})");
}

TEST_F(RecordEdgeCases, FingerprintTemplatesKeepTheirForms)
{
    common::FingerprintData scanned;
    EXPECT_NE(write(scanned).find(R"("data":"<NULL>")"), std::string::npos);
    EXPECT_TRUE(read<common::FingerprintData>(write(scanned)).data_.isNull());
    scanned.data_ = QByteArray("");
    EXPECT_NE(write(scanned).find(R"("data":"")"), std::string::npos);
    EXPECT_FALSE(read<common::FingerprintData>(write(scanned)).data_.isNull());

    // A stored template is plain text: no Base64 step and no null form.
    common::FingerprintDto stored;
    stored.data_ = QStringLiteral("<NULL>");
    EXPECT_EQ(write(stored), R"({"id":0,"userId":0,"number":0,"fingerIndex":0,"data":"<NULL>"})");
    EXPECT_EQ(read<common::FingerprintDto>(R"({"data":"AQID"})").data_, QStringLiteral("AQID"));
}

TEST_F(RecordEdgeCases, RelationChangeKindsTravelAsFlagNames)
{
    const std::pair<int, const char*> written[] = {{0, ""},
                                                   {1, "Linked"},
                                                   {2, "Unlinked"},
                                                   {3, "Linked|Unlinked|Any"},
                                                   {4, "HistoricChanged"},
                                                   {5, "Linked|HistoricChanged"},
                                                   {7, "Linked|Unlinked|Any|HistoricChanged"}};
    for (const auto& [kind, name] : written) {
        EXPECT_EQ(relationChangeKindName(kind), name);
        EXPECT_EQ(relationChangeKindFromName(name), kind) << name;
    }
    const std::pair<const char*, int> read[] = {{"Any", 3},     {"Linked|Unlinked", 3}, {"Unlinked|Linked", 3},
                                                {"Linked||Unlinked", 3}, {"linked", 0}, {"", 0},
                                                {"Linked|HistoricChanged", 5}};
    for (const auto& [name, kind] : read)
        EXPECT_EQ(relationChangeKindFromName(name), kind) << name;
}

TEST_F(RecordEdgeCases, FilterEntityChangesUniteIdsAndSkipUnknownTypes)
{
    LogCapture log;
    const auto changes = read<common::FilterEntityChanges>(
        R"({"extra":1,"deletedEntities":{"User":[1,2],"Nobody":[9],"User":[2,3]},"dataset":{"polymorphic_id":0}})");
    EXPECT_EQ(changes.deletedEntities_.size(), 1);
    EXPECT_EQ(changes.deletedEntities_.value(static_cast<db::EntityType>(63)), (QSet<int>{1, 2, 3}));
    EXPECT_TRUE(changes.relationChanges_.isEmpty());
    EXPECT_FALSE(changes.dataset_);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Nobody")));
    EXPECT_EQ(write(changes), R"({"dataset":{"polymorphic_id":0},"deletedEntities":{"User":[1,2,3]},"relationChanges":{}})");

    // Relation changes under names of one kind are kept as read; the list read last is written.
    const auto relations = read<common::FilterEntityChanges>(
        R"({"relationChanges":{"Any":[{"fId":1,"sId":2}],"Unlinked|Linked":[{"fId":3,"sId":4}],"bogus":[]}})");
    EXPECT_EQ(relations.relationChanges_.count(3), 2);
    EXPECT_EQ(relations.relationChanges_.count(0), 1);
    EXPECT_EQ(write(relations),
              R"({"dataset":{"polymorphic_id":0},"deletedEntities":{},)"
              R"("relationChanges":{"":[],"Linked|Unlinked|Any":[{"rel":{"polymorphic_id":0},"fId":3,"sId":4}]}})");
}
