// The demo that scripts/run.sh serves: its answers decode with the client's own readers, and the two
// operators get their own companies, operator data and privileges.
#include "libs/core/menus/MenuRegistry.h"
#include "remote/groupa/ReplyDecoders.h"
#include "shell/menus/MenuRegistration.h"
#include "tests/support/FakeServerScenario.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <set>

using orvane::test::FakeServerScenario;

namespace demo_scenario_test {

struct Operator
{
    const char* userName;
    const char* password;
    QString fullName;
    QStringList companies;
    int privilegeLevel;
    bool administratorGroup;
};

const Operator demo{"demo", "demo", "Dana Moss", {"Alder & Finch Holdings", "Brightwater Clinic"}, 2, true};
const Operator viewer{"viewer", "viewer", "Victor Hale", {"Brightwater Clinic"}, 1, false};

class DemoScenarioTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { scenario = FakeServerScenario::fromPath(QStringLiteral(ORVANE_DEMO_SCENARIO)); }

    // What the demo answers first to a call, as the server would: a conditional answer, else the queue.
    static FakeServerScenario::Answer answer(const QString& method, const QJsonObject& body = {},
                                             const FakeServerScenario::Headers& headers = {})
    {
        const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
        return scenario.conditionalAnswer(method, bytes, headers).value_or(scenario.answerFor(method, 0));
    }

    template<class T>
    static orvane::remote::Envelope<T> decoded(const FakeServerScenario::Answer& answer)
    {
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return orvane::remote::fromJson<orvane::remote::Envelope<T>>(QString::fromUtf8(answer.body));
    }

    static FakeServerScenario::Headers session(const QString& token, int companyId)
    {
        return {{"Authorization", "Bearer " + token.toUtf8()}, {"X-Company-Id", QByteArray::number(companyId)}};
    }

    static FakeServerScenario scenario;
};

FakeServerScenario DemoScenarioTest::scenario;

// Every privilege that a menu row names.
std::set<QString> menuPrivileges()
{
    using orvane::client::core::MenuRegistry;
    static const bool registered = (orvane::client::registerMenus(), true);
    (void)registered;
    std::set<QString> names;
    std::vector<std::type_index> pages = MenuRegistry::getSubmenusOutsideMenuStructure();
    for (const std::type_index& menu : MenuRegistry::getMainMenus()) {
        const std::vector<std::type_index> sub = MenuRegistry::getSubMenus(menu);
        pages.insert(pages.end(), sub.begin(), sub.end());
    }
    for (const std::type_index& page : pages)
        names.insert(orvane::common::Privilege(page).getName());
    return names;
}

TEST_F(DemoScenarioTest, EachOperatorLogsInAndGetsTheirOwnSession)
{
    for (const Operator& op : {demo, viewer}) {
        SCOPED_TRACE(op.userName);
        const auto login = decoded<orvane::common::LoginResponse>(answer(
            QStringLiteral("AuthenticationService/clientLogin"),
            {{"username", op.userName}, {"password", op.password}, {"language", "English"}}));
        ASSERT_EQ(login.code, 0);
        const orvane::common::LoginResponse& response = login.data;
        EXPECT_EQ(response.userName_, QString::fromUtf8(op.userName));
        EXPECT_EQ(response.fullName_, op.fullName);
        EXPECT_FALSE(response.token_.isEmpty());
        EXPECT_EQ(response.version_, QStringLiteral("1.0.0"));
        QStringList offered;
        for (const auto& company : response.availableCompaniesAndGroups_)
            offered << company.companyName_;
        EXPECT_EQ(offered, op.companies);

        const int firstCompany = response.availableCompaniesAndGroups_.value(0).companyId_;
        const auto headers = session(response.token_, firstCompany);
        const auto companies = decoded<QList<orvane::common::CompanyAndRelatedAdminGroup>>(
            answer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), {{"context", ""}}, headers));
        ASSERT_EQ(companies.data.size(), op.companies.size());
        for (int i = 0; i < companies.data.size(); ++i)
            EXPECT_EQ(companies.data.at(i).companyName_, op.companies.at(i));

        const auto adminData = decoded<orvane::common::AdministratorData>(
            answer(QStringLiteral("AuthenticationService/getAdminData"), {{"context", ""}}, headers));
        EXPECT_EQ(adminData.data.fullName_, op.fullName);
        EXPECT_TRUE(adminData.data.email_.contains(QLatin1Char('@')));

        const auto privileges = decoded<orvane::common::PrivilegeSet>(
            answer(QStringLiteral("AuthenticationService/getPrivileges"), {{"context", ""}}, headers));
        EXPECT_EQ(privileges.data.administratorGroup_, op.administratorGroup);
        std::set<QString> granted;
        for (auto it = privileges.data.privileges_.cbegin(); it != privileges.data.privileges_.cend(); ++it) {
            granted.insert(it.key().getName());
            EXPECT_EQ(static_cast<int>(it.value()), op.privilegeLevel) << it.key().getName().toStdString();
        }
        std::set<QString> wanted = menuPrivileges();
        wanted.insert(orvane::common::Privilege(orvane::common::Privilege::Special::CancelFireAlert).getName());
        EXPECT_EQ(granted, wanted);
    }
}

TEST_F(DemoScenarioTest, OnlyTheManagerCompanyIsTheManagerCompany)
{
    const QString method = QStringLiteral("AuthenticationService/loggedInAsDefaultCompany");
    EXPECT_TRUE(decoded<bool>(answer(method, {{"context", ""}}, session("demo-token-demo", 1))).data);
    EXPECT_FALSE(decoded<bool>(answer(method, {{"context", ""}}, session("demo-token-demo", 2))).data);
    EXPECT_FALSE(decoded<bool>(answer(method, {{"context", ""}}, session("demo-token-viewer", 2))).data);
}

// As the real server does: a refused login is an API error the login dialog explains (code 1,
// invalid credentials), and a session query without a known token is refused.
TEST_F(DemoScenarioTest, WrongCredentialsAndUnknownTokensAreRefused)
{
    const QList<QJsonObject> refused{
        {{"username", "demo"}, {"password", "viewer"}},
        {{"username", "Demo"}, {"password", "demo"}},
        {{"username", "demo"}, {"password", ""}},
        {{"username", "nobody"}, {"password", "demo"}},
    };
    for (const QJsonObject& body : refused) {
        const auto login = decoded<orvane::common::LoginResponse>(answer(QStringLiteral("AuthenticationService/clientLogin"), body));
        EXPECT_EQ(login.code, 1) << QJsonDocument(body).toJson().toStdString();
        EXPECT_TRUE(login.data.token_.isEmpty());
    }
    for (const char* method : {"getManagedCompaniesForAdmin", "getAdminData", "getPrivileges"}) {
        const auto reply = answer(QStringLiteral("AuthenticationService/") + QLatin1String(method), {{"context", ""}},
                                  session("forged", 1));
        EXPECT_EQ(reply.status, 401) << method;
    }
}

// Calls the demo does not script, saves among them, succeed.
TEST_F(DemoScenarioTest, UnscriptedCallsSucceed)
{
    for (const char* method : {"UsersAPIService/saveUser", "AuthenticationService/setAdminData", "AuthenticationService/logout"}) {
        const auto reply = answer(QLatin1String(method), {{"context", ""}});
        EXPECT_EQ(reply.status, 200) << method;
        EXPECT_EQ(QJsonDocument::fromJson(reply.body).object(), (QJsonObject{{"code", 0}, {"message", ""}})) << method;
    }
}

} // namespace demo_scenario_test
