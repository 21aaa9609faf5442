#include "remote/groupa/AttendanceRequests.h"
#include "remote/records/registerRemoteTypes.h"

#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/records/DailyWorktimeData.h"
#include "serialization/records/WorktimeDataResponseBase.h"
#include "serialization/registry/TypeCatalogue.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane;

namespace groupa_worktime_records_test {

// What a registry writer of key writes for the value under the member "v", compacted.
std::string registryWritten(const std::string& key, const void* value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        sqnd::serialization::DTOSerializers::serializers.at(key)(ar, value, std::string("v"));
    }
    QString text = QString::fromStdString(out.str());
    text.remove(QLatin1Char('\n')).replace(QStringLiteral("\": "), QStringLiteral("\":"));
    return text.toStdString();
}

class WorktimeRecordRegistrations : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        serialization::registerSerializationTypes();
        remote::registerRemoteTypes();
    }
};

} // namespace groupa_worktime_records_test

using namespace groupa_worktime_records_test;

TEST_F(WorktimeRecordRegistrations, DailyDataWritesOnlyTheFormsItHolds)
{
    const std::string key = "orvane::common::DailyWorktimeData";
    ASSERT_TRUE(sqnd::serialization::DTOSerializers::serializers.count(key));
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<common::DailyWorktimeData>()), key.c_str());

    common::DailyWorktimeData day;
    day.aggregated_ = common::AggregatedWorktime();
    const std::string written = registryWritten(key, &day);
    EXPECT_EQ(written.rfind(R"({"v":{"aggregated":{)", 0), 0u) << written;

    QVariant variant;
    sqnd::serialization::JsonInput input(QByteArray::fromStdString(written));
    sqnd::serialization::DTOSerializers::qdeserializers.at(key)(input.archive(), variant, std::string("v"));
    const auto back = variant.value<common::DailyWorktimeData>();
    EXPECT_FALSE(back.intervals_);
    EXPECT_FALSE(back.detailed_);
    EXPECT_TRUE(back.aggregated_);
    EXPECT_EQ(registryWritten(key, &back), written);

    const common::DailyWorktimeData empty;
    EXPECT_EQ(registryWritten(key, &empty), R"({"v":{}})");
}

TEST_F(WorktimeRecordRegistrations, ResponseBaseMapsByDayAndUser)
{
    const std::string key = "orvane::common::WorktimeDataResponseBase";
    ASSERT_TRUE(sqnd::serialization::DTOSerializers::qserializers.count(key));

    common::WorktimeDataResponseBase response;
    response.detailed_ = QMap<QDate, QMap<int, common::DetailedActivities>>{
        {QDate(2024, 3, 2), {{12, {}}, {3, {}}}}, {QDate(2024, 3, 1), {}}};
    EXPECT_EQ(registryWritten(key, &response),
              R"({"v":{"detailed":{"2024-03-01":{},"2024-03-02":{"3":{"activities":[],"hiddenActivities":[]},)"
              R"("12":{"activities":[],"hiddenActivities":[]}}}}})");

    // The variant writer takes the record out of the variant.
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        sqnd::serialization::DTOSerializers::qserializers.at(key)(ar, QVariant::fromValue(response), std::string("v"));
    }
    EXPECT_NE(out.str().find("\"2024-03-02\""), std::string::npos) << out.str();
}

// The personal web configuration goes out as the one record "data" and comes back the same.
TEST(PersonalWebConfigRequest, WrittenAsTheRecordAndReadBackEqual)
{
    remote::groupa::attendance::saveDataForPersonalWebConfigurationDialog request;
    auto& config = request.data;
    config.arrivalEditable_ = true;
    config.editableActivityCodes_ = {4};
    config.employeeCanSee_ = {static_cast<db::AcceptedWorktimeValue>(1)};
    config.calendarShareMode_ = static_cast<db::SharedCalendarOption>(2);
    config.displayedIndicators_ = static_cast<db::WorktimeWebConfigDisplayedIndicators>(3);
    config.bossCanRegister_ = {common::BossWebCalendarTypes::RestDay};
    config.overtimeThreshold_ = -15;
    config.webRequestOptions_ = static_cast<db::WebRequestOptions>(3);
    config.sessionTimeOut_ = 20;
    config.allowedSpecialLoginMethods_ = static_cast<db::WebSpecialLoginMethods>(1);
    const QString body = encode(request);
    EXPECT_EQ(body.toStdString(),
              "{\n    \"data\": {\n        \"arrivalEditable\": true,\n        \"leaveEditable\": false,\n"
              "        \"editableActivityCodes\": [\n            4\n        ],\n"
              "        \"employeeCanSee\": [\n            1\n        ],\n"
              "        \"bossCanSee\": [],\n        \"calendarShareMode\": 2,\n"
              "        \"isWorkshiftInfoShared\": false,\n"
              "        \"displayedIndicators\": 3,\n"
              "        \"assignableDayOffTypes\": [],\n        \"requestableDayOffTypes\": [],\n"
              "        \"bossCanRegister\": [\n            \"RestDay\"\n        ],\n"
              "        \"canDownloadAttendanceSheet\": false,\n        \"bossCanDownloadAttendanceSheet\": false,\n"
              "        \"bossCanLockMonths\": false,\n        \"overtimeThreshold\": -15,\n"
              "        \"unaccountedThreshold\": 0,\n        \"overtimeContinousThreshold\": 0,\n"
              "        \"unaccountedContinousThreshold\": 0,\n        \"employeesCanSeeBoss\": false,\n"
              "        \"bossCanSeeOtherBosses\": false,\n        \"onlyCurrentCustomActivities\": false,\n"
              "        \"overtimeSchedulingMethods\": 0,\n"
              "        \"webRequestOptions\": 3,\n        \"sessionTimeOut\": 20,\n"
              "        \"allowedSpecialLoginMethods\": 1\n    },\n    \"context\": \"\"\n}");

    sqnd::serialization::JsonInput input(body.toUtf8());
    common::PersonalWebConfigData back;
    input.archive().setNextName("data");
    serialization::readValue(input.archive(), back);
    remote::groupa::attendance::saveDataForPersonalWebConfigurationDialog again;
    again.data = back;
    EXPECT_EQ(encode(again), body);
}

// A day-off entry of a derived class has no registered form: the request is refused.
TEST(DayOffEntryRequest, DerivedEntryIsRefused)
{
    struct DerivedEntry : db::CalendarDayOffEntry
    {
    };
    remote::groupa::attendance::getDataForTakeDayOffDialog request;
    request.pendingDayOffsByUser = remote::request::DayOffEntriesByUser{{1, {std::make_shared<DerivedEntry>()}}};
    try {
        encode(request);
        FAIL() << "no exception";
    } catch (const cereal::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Trying to save an unregistered polymorphic type (", 0), 0u) << e.what();
    }
}
