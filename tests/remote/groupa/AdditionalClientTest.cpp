#include "tests/remote/groupa/GroupAClientFixture.h"

#include <QJsonArray>
#include <QStringList>

namespace groupa_client_test {
using orvane::common::CallerContext;
using orvane::common::IAdditionalAPIService;
using orvane::common::IAuthenticationService;
using orvane::db::AutomatedReportLogEntryStatus;

CallerContext additionalContext()
{
    CallerContext context;
    context.companyId_ = 3;
    return context;
}

QString showAdditionalFlag(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString showIds(const QList<int>& ids)
{
    QStringList texts;
    for (const int id : ids)
        texts.append(QString::number(id));
    return texts.join(QLatin1Char(','));
}

using AdditionalClientTest = GroupAClientFixture;

TEST_F(AdditionalClientTest, EveryMethodReachesItsPathAndDeliversItsResult)
{
    const QJsonObject nullDataSet{{"polymorphic_id", 0}};
    const QList<ClientMethodCase> methods{
        {"isMigratedCompanyManagement",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.isMigratedCompanyManagement(additionalContext()), p, showAdditionalFlag);
         },
         "AdditionalAPIService/isMigratedCompanyManagement", R"({"context":""})", true, "true"},
        {"isDocker",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.isDocker(), p, showAdditionalFlag);
         },
         "AdditionalAPIService/isDocker", "{}", false, "false"},
        {"getLatestRepositoryData",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.getLatestRepositoryData(), p, [](const orvane::common::LatestRepositoryVersion& latest) {
                 return latest.first + (latest.second ? QStringLiteral("|entity") : QStringLiteral("|none"));
             });
         },
         "AdditionalAPIService/getLatestRepositoryData", "{}",
         QJsonObject{{"first", "5.2 - build 7"}, {"second", nullDataSet}}, "5.2 - build 7|none"},
        {"getReleaseNotes",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.getReleaseNotes(additionalContext()), p, [](const QList<orvane::common::ReleaseNote>& notes) {
                 return notes.isEmpty() ? QString() : notes.first().Version_;
             });
         },
         "AdditionalAPIService/getReleaseNotes", R"({"context":""})",
         QJsonArray{QJsonObject{{"Version", "5.2"}, {"Order", 1}, {"Content", "Fixes"}, {"ReleaseDate", "2024-05-06"}}},
         "5.2"},
        {"getLoadedBackendPlugins",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.getLoadedBackendPlugins(), p, [](const QList<orvane::common::LoadedPlugin>& plugins) {
                 return plugins.isEmpty() ? QString() : plugins.first().id_;
             });
         },
         "AdditionalAPIService/getLoadedBackendPlugins", "{}",
         QJsonArray{QJsonObject{{"id", "hr"}, {"name", "HR"}, {"version", "1"}}}, "hr"},
        {"getDataForEmailLogPage without filters",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.getDataForEmailLogPage(false, additionalContext(), QDateTime(), QDateTime(), {}, {}, {}), p,
                           [](const orvane::common::EmailLogPageData& data) {
                               return (data.first ? QStringLiteral("set|") : QStringLiteral("none|")) + showIds(data.second);
                           });
         },
         "AdditionalAPIService/getDataForEmailLogPage", R"({"filterOnly":false,"context":""})",
         QJsonObject{{"first", nullDataSet}, {"second", QJsonArray{4, 5}}}, "none|4,5"},
        {"getDataForEmailLogPage with rules and one state",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.getDataForEmailLogPage(true, additionalContext(), QDateTime(), QDateTime(), {1, 2}, {},
                                                    {static_cast<AutomatedReportLogEntryStatus>(1)}),
                           p, [](const orvane::common::EmailLogPageData& data) { return showIds(data.second); });
         },
         "AdditionalAPIService/getDataForEmailLogPage",
         R"({"filterOnly":true,"context":"","reportRuleIds":[1,2],"statuses":[1]})",
         QJsonObject{{"first", nullDataSet}, {"second", QJsonArray()}}, ""},
        {"removeSnapshots with an empty list",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) { return probed(a.removeSnapshots({}), p); },
         "AdditionalAPIService/removeSnapshots", R"({"logEntryIDs":[]})", QJsonValue(), "finished"},
        {"removeAutomatedLogEntries",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.removeAutomatedLogEntries({3, 9}), p);
         },
         "AdditionalAPIService/removeAutomatedLogEntries", R"({"logEntryIDs":[3,9]})", QJsonValue(), "finished"},
        {"removeOldCacheEntries",
         [](IAuthenticationService&, IAdditionalAPIService& a, ResultProbe& p) {
             return probed(a.removeOldCacheEntries(additionalContext()), p);
         },
         "AdditionalAPIService/removeOldCacheEntries", R"({"context":""})", QJsonValue(), "finished"},
    };
    for (const ClientMethodCase& method : methods)
        checkMethod(method);
}

TEST_F(AdditionalClientTest, ServesItsInterfaceThroughTheInjectorShape)
{
    EXPECT_EQ(additional->interfaceType(), std::type_index(typeid(IAdditionalAPIService)));
    EXPECT_EQ(additional->qt_metacast("common::IAdditionalAPIService"),
              static_cast<void*>(static_cast<IAdditionalAPIService*>(additional.get())));
    EXPECT_EQ(auth->qt_metacast("common::IAuthenticationService"),
              static_cast<void*>(static_cast<IAuthenticationService*>(auth.get())));
    const auto* carrier = additional->meta();
    EXPECT_NE(carrier, nullptr);
    EXPECT_EQ(additional->meta(), carrier);
}

} // namespace groupa_client_test
