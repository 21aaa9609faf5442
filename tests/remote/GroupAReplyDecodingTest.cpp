#include "remote/groupa/ReplyDecoders.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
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
        {"empty root", reply<QList<int>>("{}"), "failure: JSON Parsing failed - provided NVP (code) not found"},
        {"not JSON", reply<bool>("x"), "failure: rapidjson internal assertion failure: IsObject()"},
    };
    for (const ReplyCase& row : cases)
        EXPECT_EQ(row.decode(), row.expected) << row.resultType;
}
