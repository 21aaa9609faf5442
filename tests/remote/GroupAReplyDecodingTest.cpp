#include "remote/groupa/ReplyDecoders.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <typeindex>
#include <sstream>

using namespace orvane;
namespace ga = orvane::remote::groupa;

namespace groupa_reply_decoding_test {

// The data written back compactly, so records without comparison operators can be checked.
template<class T>
std::string writtenData(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("data");
        serialization::writeValue(ar, value);
    }
    QString text = QString::fromStdString(out.str());
    text.remove(QLatin1Char('\n')).replace(QStringLiteral("\": "), QStringLiteral("\":"));
    return text.toStdString();
}

// "code|message|data as written back", or the text of the failure.
template<class T>
std::string decoded(const char* reply)
{
    try {
        const auto envelope = remote::fromJson<remote::Envelope<T>>(QString::fromUtf8(reply));
        return std::to_string(envelope.code) + "|" + (envelope.message.isNull() ? "<null>" : envelope.message.toStdString())
               + "|" + writtenData(envelope.data);
    } catch (const std::exception& error) {
        return std::string("failure: ") + error.what();
    }
}

struct ReplyCase
{
    const char* resultType;
    std::function<std::string()> decode;
    std::string expected;
};

template<class T>
std::function<std::string()> reply(const char* text)
{
    return [text] { return decoded<T>(text); };
}

} // namespace groupa_reply_decoding_test

using namespace groupa_reply_decoding_test;

// The result types of the group-A method tables, each with its one compiled decoder.
TEST(GroupAReplyDecoding, EveryResultTypeHasADecoder)
{
    std::set<std::type_index> decoded;
#define GA_TEST_DECODED_TYPE(...) decoded.insert(std::type_index(typeid(__VA_ARGS__)));
    ORVANE_GA_REPLY_TYPES(GA_TEST_DECODED_TYPE)
#undef GA_TEST_DECODED_TYPE
    using DataSetPtr = std::shared_ptr<common::DataSet>;
    const std::vector<std::pair<const char*, std::type_index>> resultTypes = {
#define GA_TEST_RESULT_TYPE(...) {#__VA_ARGS__, std::type_index(typeid(__VA_ARGS__))},
        GA_TEST_RESULT_TYPE(DataSetPtr)
        GA_TEST_RESULT_TYPE(bool)
        GA_TEST_RESULT_TYPE(QList<int>)
        GA_TEST_RESULT_TYPE(QSet<int>)
        GA_TEST_RESULT_TYPE(QDateTime)
        GA_TEST_RESULT_TYPE(db::DepartmentAdministratorsRelationAccessLevel)
        GA_TEST_RESULT_TYPE(common::FileResult)
        GA_TEST_RESULT_TYPE(QList<common::FileResult>)
        GA_TEST_RESULT_TYPE(common::ImportError)
        GA_TEST_RESULT_TYPE(common::AccessMapResult)
        GA_TEST_RESULT_TYPE(common::AdministratorData)
        GA_TEST_RESULT_TYPE(common::LoginResponse)
        GA_TEST_RESULT_TYPE(common::UserLoginResponse)
        GA_TEST_RESULT_TYPE(common::PrivilegeSet)
        GA_TEST_RESULT_TYPE(common::UserDataResponse)
        GA_TEST_RESULT_TYPE(common::WorktimeDataResponse)
        GA_TEST_RESULT_TYPE(QList<common::CompanyAndRelatedAdminGroup>)
        GA_TEST_RESULT_TYPE(QList<common::LoadedPlugin>)
        GA_TEST_RESULT_TYPE(QList<common::LoginProvider>)
        GA_TEST_RESULT_TYPE(QList<common::ReleaseNote>)
        GA_TEST_RESULT_TYPE(QList<QPair<QPair<QDate, int>, QPair<QString, bool>>>)
        GA_TEST_RESULT_TYPE(QList<QPair<common::ReportLevel, QMap<QDate, QMap<int, common::AggregatedWorktime>>>>)
        GA_TEST_RESULT_TYPE(QSet<std::shared_ptr<db::AccessZone>>)
        GA_TEST_RESULT_TYPE(QMap<int, QList<int>>)
        GA_TEST_RESULT_TYPE(QMap<int, QMap<QDate, QList<common::WorktimeCacheInconsistency>>>)
        GA_TEST_RESULT_TYPE(QMap<int, QMap<QDate, common::WorktimeDataFormat>>)
        GA_TEST_RESULT_TYPE(QMap<QDate, QMap<int, int>>)
        GA_TEST_RESULT_TYPE(QMap<QDate, QMap<int, common::ActivityIntervals>>)
        GA_TEST_RESULT_TYPE(QMap<QDate, QMap<int, common::AggregatedWorktime>>)
        GA_TEST_RESULT_TYPE(QMap<QDate, common::BalanceData>)
        GA_TEST_RESULT_TYPE(QPair<QPair<DataSetPtr, QSet<int>>, QMap<int, QList<QPair<int, QDate>>>>)
        GA_TEST_RESULT_TYPE(QPair<QList<db::UserQuery::getProjectionForWorktimeUsersRow>, int>)
        GA_TEST_RESULT_TYPE(QPair<QList<common::PatrolTraversalData>, DataSetPtr>)
        GA_TEST_RESULT_TYPE(QPair<QMap<int, QMap<int, QList<int>>>, QList<int>>)
        GA_TEST_RESULT_TYPE(QPair<DataSetPtr, int>)
        GA_TEST_RESULT_TYPE(QPair<DataSetPtr, QList<int>>)
        GA_TEST_RESULT_TYPE(QPair<DataSetPtr, QMap<int, QMap<int, QList<QDate>>>>)
        GA_TEST_RESULT_TYPE(QPair<DataSetPtr, QMap<int, QMap<QDate, common::BalanceData>>>)
        GA_TEST_RESULT_TYPE(QPair<DataSetPtr, QMap<int, common::DayOffLimitInfo>>)
        GA_TEST_RESULT_TYPE(QPair<DataSetPtr, common::PersonalWebConfigData>)
        GA_TEST_RESULT_TYPE(QPair<QString, std::shared_ptr<db::LatestRepositoryData>>)
        GA_TEST_RESULT_TYPE(QPair<QString, bool>)
#undef GA_TEST_RESULT_TYPE
    };
    EXPECT_EQ(resultTypes.size(), 42u);
    for (const auto& type : resultTypes)
        EXPECT_TRUE(decoded.count(type.second)) << "no reply decoder for " << type.first;
}

// Entities in replies: of the declared class, or one object named again by its number.
TEST(GroupAReplyDecoding, EntityPointers)
{
    const auto zones = remote::fromJson<remote::Envelope<ga::AccessZoneSet>>(QStringLiteral(
        R"({"code":0,"data":[{"polymorphic_id":1073741824,"ptr_wrapper":{"id":2147483649,"data":{"id":5,"fields":{}}}},)"
        R"({"polymorphic_id":1073741824,"ptr_wrapper":{"id":1}},{"polymorphic_id":1073741824,)"
        R"("ptr_wrapper":{"id":2147483650,"data":{"id":6,"fields":{}}}}]})"));
    QList<int> ids;
    for (const auto& zone : zones.data)
        ids << zone->getId();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{5, 6}));

    const auto nullZone = remote::fromJson<remote::Envelope<ga::AccessZoneSet>>(
        QStringLiteral(R"({"code":0,"data":[{"polymorphic_id":0}]})"));
    EXPECT_TRUE(nullZone.data.isEmpty());

    const auto latest = remote::fromJson<remote::Envelope<ga::LatestRepository>>(QStringLiteral(
        R"({"code":0,"data":{"second":{"polymorphic_id":1073741824,"ptr_wrapper":{"id":2147483649,)"
        R"("data":{"id":3,"fields":{}}}},"first":"5.2.1"}})"));
    EXPECT_EQ(latest.data.first, QStringLiteral("5.2.1"));
    ASSERT_TRUE(latest.data.second);
    EXPECT_EQ(latest.data.second->getId(), 3);

    const auto none = remote::fromJson<remote::Envelope<ga::LatestRepository>>(
        QStringLiteral(R"({"code":0,"data":{"first":"","second":{"polymorphic_id":0}}})"));
    EXPECT_FALSE(none.data.second);

    EXPECT_EQ(decoded<ga::LatestRepository>(R"({"code":0,"data":{"first":"x","second":null}})"),
              "failure: rapidjson internal assertion failure: IsObject()");
    EXPECT_EQ(decoded<ga::AccessZoneSet>(
                  R"({"code":0,"data":[{"polymorphic_id":1073741824,"ptr_wrapper":{"id":7}}]})"),
              "failure: Error while trying to deserialize a smart pointer. Could not find id 7");
}

TEST(GroupAReplyDecoding, EveryResultTypeFromItsReplyText)
{
    const std::vector<ReplyCase> cases = {
        {"bool", reply<bool>(R"({"code":0,"data":true})"), R"(0|<null>|{"data":true})"},
        {"bool, error", reply<bool>(R"({"code":12,"message":"Denied"})"), R"(12|Denied|{"data":false})"},
        {"bool, null data", reply<bool>(R"({"code":0,"data":null})"),
         "failure: rapidjson internal assertion failure: IsBool()"},
        {"QList<int>, later data wins", reply<QList<int>>(R"({"code":0,"data":[1,2,3,4,5],"data":[7,8,9]})"),
         R"(0|<null>|{"data":[7,8,9]})"},
        {"QList<int>, data before code", reply<QList<int>>(R"({"data":[2],"code":0})"), R"(0|<null>|{"data":[2]})"},
        {"QList<int>, null data", reply<QList<int>>(R"({"code":0,"data":null})"),
         "failure: rapidjson internal assertion failure: IsObject()"},
        {"QSet<int>, duplicates merge", reply<QSet<int>>(R"({"code":0,"data":[4,4]})"), R"(0|<null>|{"data":[4]})"},
        {"QDateTime", reply<QDateTime>(R"({"code":0,"data":"2024-02-03 04:05:06.007"})"),
         R"(0|<null>|{"data":"2024-02-03 04:05:06.007"})"},
        {"QDateTime, null data", reply<QDateTime>(R"({"code":0,"data":null})"),
         "failure: rapidjson internal assertion failure: IsString()"},
        {"code as text", reply<bool>(R"({"code":"0"})"),
         "failure: rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {"code out of range", reply<bool>(R"({"code":2147483648})"),
         "failure: rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {"null message", reply<bool>(R"({"code":1,"message":null})"),
         "failure: rapidjson internal assertion failure: IsString()"},
        {"data set, null pointer", reply<ga::DataSetPtr>(R"({"code":0,"data":{"polymorphic_id":0}})"),
         R"(0|<null>|{"data":{"polymorphic_id":0}})"},
        {"data set, null data", reply<ga::DataSetPtr>(R"({"code":0,"data":null})"),
         "failure: rapidjson internal assertion failure: IsObject()"},
        {"FileResult", reply<common::FileResult>(R"({"code":0,"data":{"unknown":1}})"),
         "0|<null>|" + writtenData(common::FileResult())},
        {"QList<FileResult>", reply<QList<common::FileResult>>(R"({"code":0,"data":[{},{}]})"),
         "0|<null>|" + writtenData(QList<common::FileResult>{common::FileResult(), common::FileResult()})},
        {"AccessMapResult",
         reply<common::AccessMapResult>(
             R"({"code":0,"data":{"neverProfileId":1,"neverProfileColor":255,"neverProfileName":"Never",)"
             R"("alwaysProfileId":2,"dataSet":{"polymorphic_id":0},"projection":[{"privilegeId":9,"subjectEntityId":3,)"
             R"("locationEntityId":4,"timeProfileId":5,"timeProfileNamee":"Office"}]}})"),
         R"(0|<null>|{"data":{"neverProfileId":1,"neverProfileColor":255,"neverProfileName":"Never","alwaysProfileId":2,)"
         R"("dataSet":{"polymorphic_id":0},"projection":[{"privilegeId":9,"subjectEntityId":3,"subjectEntityType":"",)"
         R"("locationEntityId":4,"locationEntityType":"","timeProfileId":5,"timeProfileColor":0,"timeProfileNamee":"Office"}]}})"},
        {"AccessMapResult, record null", reply<common::AccessMapResult>(R"({"code":0,"data":null})"),
         "failure: rapidjson internal assertion failure: IsObject()"},
        {"AdministratorData", reply<common::AdministratorData>(
                                  R"({"code":0,"data":{"phone":"1","fullName":"Ann","email":"a@b"}})"),
         R"(0|<null>|{"data":{"fullName":"Ann","phone":"1","email":"a@b"}})"},
        {"LoginResponse, no plug-ins",
         reply<common::LoginResponse>(
             R"({"code":0,"data":{"token":"t","userName":"admin","mustChangePassword":true,"version":"5.1",)"
             R"("availableCompaniesAndGroups":[{"companyId":1,"companyName":"C","adminGroupId":2,"adminGroupName":"G"}]}})"),
         R"(0|<null>|{"data":{"userName":"admin","token":"t","fullName":"","externalId":"","ldapId":"",)"
         R"("mustChangePassword":true,"language":"","version":"5.1","loadedPlugins":[],)"
         R"("availableCompaniesAndGroups":[{"companyId":1,"companyName":"C","adminGroupId":2,"adminGroupName":"G"}]}})"},
        {"LoginResponse, wrong kind", reply<common::LoginResponse>(R"({"code":0,"data":{"mustChangePassword":1}})"),
         "failure: rapidjson internal assertion failure: IsBool()"},
        {"UserLoginResponse",
         reply<common::UserLoginResponse>(
             R"({"code":0,"data":{"userId":"7","token":"t","isBoss":true,"companyId":3,"sessionTimeout":600}})"),
         R"(0|<null>|{"data":{"userId":"7","token":"t","fullName":"","language":"","externalId":"","isBoss":true,)"
         R"("isObserver":false,"canViewColleagues":false,"isActivated":false,"companyId":3,"sessionTimeout":600}})"},
        {"QList<LoadedPlugin>, empty", reply<QList<common::LoadedPlugin>>(R"({"code":0,"data":[]})"),
         R"(0|<null>|{"data":[]})"},
        {"QList<ReleaseNote>",
         reply<QList<common::ReleaseNote>>(
             R"({"code":0,"data":[{"Version":"5.2","Order":3,"Content":"Fixes","ReleaseDate":"2024-05-06",)"
             R"("HasNewAcuFirmware":true}]})"),
         R"(0|<null>|{"data":[{"Version":"5.2","Order":3,"Content":"Fixes","ReleaseDate":"2024-05-06",)"
         R"("HasNewAcuFirmware":true,"HasNewTerminalFirmware":false,"AffectsWorktimeManagement":false}]})"},
        {"collision list",
         reply<ga::CollisionList>(
             R"({"code":0,"data":[{"second":{"first":"Sales","second":true},"first":{"first":"2024-01-02","second":4}}]})"),
         R"(0|<null>|{"data":[{"first":{"first":"2024-01-02","second":4},"second":{"first":"Sales","second":true}}]})"},
        {"pair without second", reply<ga::PathAccess>(R"({"code":0,"data":{"first":"x"}})"),
         "failure: JSON Parsing failed - provided NVP (second) not found"},
        {"QPair<QString,bool>", reply<ga::PathAccess>(R"({"code":0,"data":{"first":"/srv","second":true}})"),
         R"(0|<null>|{"data":{"first":"/srv","second":true}})"},
        {"int-keyed object sorts its keys", reply<QMap<int, QList<int>>>(R"({"code":0,"data":{"12":[1],"3":[]}})"),
         R"(0|<null>|{"data":{"3":[],"12":[1]}})"},
        {"cache integrity",
         reply<ga::CacheIntegrity>(R"({"code":0,"data":{"5":{"2024-03-01":["MultipleBalance","MissingCommon"]}}})"),
         R"(0|<null>|{"data":{"5":{"2024-03-01":["MultipleBalance","MissingCommon"]}}})"},
        {"induced fail points", reply<ga::InducedFailPoints>(R"({"code":0,"data":{"1":{"2024-03-01":"None|Intervals|Balance"}}})"),
         R"(0|<null>|{"data":{"1":{"2024-03-01":"None|Intervals|Balance"}}})"},
        {"shift calendar data", reply<ga::ShiftCalendarData>(R"({"code":0,"data":{"2024-03-02":{"8":1},"2024-03-01":{}}})"),
         R"(0|<null>|{"data":{"2024-03-01":{},"2024-03-02":{"8":1}}})"},
        {"worktime users page",
         reply<ga::WorktimeUsersPage>(
             R"({"code":0,"data":{"first":[{"user_id":4,"user_worktimeProfiles_relation_validFrom":"2024-01-01 00:00:00"}],"second":1}})"),
         R"(0|<null>|{"data":{"first":[{"user_id":4,"user_worktimeProfiles_relation_validFrom":"2024-01-01 00:00:00.000"}],"second":1}})"},
        {"worktime users row, null display name",
         reply<ga::WorktimeUsersPage>(R"({"code":0,"data":{"first":[{"user_displayName":null}],"second":1}})"),
         "failure: rapidjson internal assertion failure: IsString()"},
        {"available day-off import",
         reply<ga::AvailableDayOffImport>(R"({"code":0,"data":{"first":{"2":{"10":[2024]}},"second":[5]}})"),
         R"(0|<null>|{"data":{"first":{"2":{"10":[2024]}},"second":[5]}})"},
        {"data set and number", reply<ga::DataSetAndNumber>(R"({"code":0,"data":{"first":{"polymorphic_id":0},"second":17}})"),
         R"(0|<null>|{"data":{"first":{"polymorphic_id":0},"second":17}})"},
        {"day-off limit violations",
         reply<ga::DayOffLimitViolations>(
             R"({"code":0,"data":{"first":{"polymorphic_id":0},"second":{"1":{"2":["2024-06-07"]}}}})"),
         R"(0|<null>|{"data":{"first":{"polymorphic_id":0},"second":{"1":{"2":["2024-06-07"]}}}})"},
        {"pending day-offs",
         reply<ga::PendingDayOffs>(
             R"({"code":0,"data":{"first":{"first":{"polymorphic_id":0},"second":[3]},"second":{"3":[{"first":2,"second":"2024-01-05"}]}}})"),
         R"(0|<null>|{"data":{"first":{"first":{"polymorphic_id":0},"second":[3]},"second":{"3":[{"first":2,"second":"2024-01-05"}]}}})"},
        {"combined worktime, enum by name",
         reply<ga::CombinedWorktime>(R"({"code":0,"data":[{"first":"Accepted","second":{}}]})"),
         R"(0|<null>|{"data":[{"first":"Accepted","second":{}}]})"},
        {"access level by number",
         reply<db::DepartmentAdministratorsRelationAccessLevel>(
             R"({"code":0,"data":2})"),
         R"(0|<null>|{"data":2})"},
        {"access level, null data", reply<db::DepartmentAdministratorsRelationAccessLevel>(R"({"code":0,"data":null})"),
         "failure: rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {"access level by a name", reply<db::DepartmentAdministratorsRelationAccessLevel>(R"({"code":0,"data":"Full"})"),
         "failure: rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {"ImportError",
         reply<common::ImportError>(
             R"({"code":0,"data":{"toUpdate":2,"errors":[{"row":4,"column":1,"InvalidValue":"x"}],"toCreate":7,)"
             R"("importLanguage":"en","extra":[1]}})"),
         "0|<null>|" + [] {
             common::ImportError expected;
             expected.errors_ = {common::ImportErrorErrors()};
             expected.errors_[0].row_ = 4;
             expected.errors_[0].column_ = 1;
             expected.errors_[0].InvalidValue_ = QStringLiteral("x");
             expected.toCreate_ = 7;
             expected.toUpdate_ = 2;
             expected.importLanguage_ = QStringLiteral("en");
             return writtenData(expected);
         }()},
        {"ImportError, count as text", reply<common::ImportError>(R"({"code":0,"data":{"toCreate":"7"}})"),
         "failure: rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {"PrivilegeSet: first level of a privilege stays, department access read",
         reply<common::PrivilegeSet>(
             R"({"code":0,"data":{"administratorGroup":true,"privileges":[)"
             R"({"key":{"privilege":"orvane::common::IUsersPage"},"value":2},)"
             R"({"value":1,"key":{"privilege":"orvane::common::ICalendarPage"}},)"
             R"({"key":{"privilege":"orvane::common::IUsersPage"},"value":0}],)"
             R"("departmentAccess":{"accessLevels":{"4":1},)"
             R"("pageAccessLevelFull":"None|CalendarPage|BasicReportsPage","pageAccessLevelNoAccess":"None"}}})"),
         R"(0|<null>|{"data":{"privileges":[{"key":{"privilege":"orvane::common::ICalendarPage"},)"
         R"("value":1},{"key":{"privilege":"orvane::common::IUsersPage"},)"
         R"("value":2}],"administratorGroup":true,"departmentAccess":{"accessLevels":)"
         R"({"4":1},"pageAccessLevelFull":"None|CalendarPage|BasicReportsPage",)"
         R"("pageAccessLevelNoAccess":"None"}}})"},
        {"PrivilegeSet without department access", reply<common::PrivilegeSet>(R"({"code":0,"data":{"privileges":[]}})"),
         R"(0|<null>|{"data":{"privileges":[],"administratorGroup":false}})"},
        {"PrivilegeSet, item without value",
         reply<common::PrivilegeSet>(R"({"code":0,"data":{"privileges":[{"key":{"privilege":"p"}}]}})"),
         "failure: JSON Parsing failed - provided NVP (value) not found"},
        {"worktime data: an absent form stays absent",
         reply<common::WorktimeDataResponse>(
             R"({"code":0,"data":{"aggregated":{"2024-03-01":{"5":{}}},"intervals":{}}})"),
         "0|<null>|" + [] {
             common::WorktimeDataResponse expected;
             expected.intervals_ = QMap<QDate, QMap<int, common::ActivityIntervals>>();
             expected.aggregated_ =
                 QMap<QDate, QMap<int, common::AggregatedWorktime>>{{QDate(2024, 3, 1), {{5, common::AggregatedWorktime()}}}};
             return writtenData(expected);
         }()},
        {"worktime data, null form", reply<common::WorktimeDataResponse>(R"({"code":0,"data":{"detailed":null}})"),
         "failure: rapidjson internal assertion failure: IsObject()"},
        {"worktime data, day that is no date",
         reply<common::WorktimeDataResponse>(R"({"code":0,"data":{"detailed":{"monday":{}}}})"),
         "failure: Invalid map key: monday"},
        {"data set and day-off limits",
         reply<ga::DataSetAndDayOffLimits>(
             R"({"code":0,"data":{"second":{"9":{"userId":9,"exceedsLimit":true,"affectedDays":{"2024-02-02":1}}},)"
             R"("first":{"polymorphic_id":0}}})"),
         "0|<null>|" + [] {
             common::DayOffLimitInfo info;
             info.userId_ = 9;
             info.exceedsLimit_ = true;
             info.affectedDays_ = {{QDate(2024, 2, 2), 1}};
             return writtenData(ga::DataSetAndDayOffLimits(nullptr, {{9, info}}));
         }()},
        {"data set and personal web configuration",
         reply<ga::DataSetAndPersonalWebConfig>(
             R"({"code":0,"data":{"first":{"polymorphic_id":0},"second":{"sessionTimeOut":30,)"
             R"("calendarShareMode":1,"bossCanSee":[2],)"
             R"("bossCanRegister":["LockMonth","Shift"]}}})"),
         "0|<null>|" + [] {
             common::PersonalWebConfigData config;
             config.sessionTimeOut_ = 30;
             config.calendarShareMode_ = static_cast<db::SharedCalendarOption>(1);
             config.bossCanSee_ = {static_cast<db::AcceptedWorktimeValue>(2)};
             config.bossCanRegister_ = {common::BossWebCalendarTypes::LockMonth, common::BossWebCalendarTypes::Shift};
             return writtenData(ga::DataSetAndPersonalWebConfig(nullptr, config));
         }()},
        {"empty root", reply<QList<int>>("{}"), "failure: JSON Parsing failed - provided NVP (code) not found"},
        {"not JSON", reply<bool>("x"), "failure: rapidjson internal assertion failure: IsObject()"},
    };
    for (const ReplyCase& row : cases)
        EXPECT_EQ(row.decode(), row.expected) << row.resultType;
}
