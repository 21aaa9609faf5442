// The session's operator: privileges answered from the server's set, and the carrier telling
// what the operator may see changed.
#include "libs/core/session/AuthContext.h"
#include "libs/core/session/IAuthContextMeta.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <typeindex>

using orvane::client::core::AuthContext;
using orvane::common::Privilege;

namespace authcontexttest {

struct UsersPage
{
};
struct CalendarPage
{
};

} // namespace authcontexttest

TEST(AuthContextTest, PrivilegesAreAnsweredFromTheSessionsSetOnly)
{
    const Privilege users(std::type_index(typeid(authcontexttest::UsersPage)));
    const Privilege calendar(std::type_index(typeid(authcontexttest::CalendarPage)));
    const Privilege fireAlert(Privilege::Special::CancelFireAlert);
    AuthContext context;
    EXPECT_FALSE(context.privilegesKnown());
    EXPECT_FALSE(context.hasPrivilege(users, 1)) << "nothing is granted before the set is read";

    context.setPrivileges({{users.getName(), 2}, {calendar.getName(), 1}, {fireAlert.getName(), 0}});
    struct Case
    {
        const Privilege& privilege;
        int level;
        bool granted;
    };
    const Case cases[] = {
        {users, 1, true},     {users, 2, true},     {calendar, 1, true}, {calendar, 2, false},
        {fireAlert, 1, false}, {Privilege(QStringLiteral("orvane::common::IUnknownPage")), 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(context.hasPrivilege(c.privilege, c.level), c.granted) << c.privilege.getName().toStdString() << c.level;
    EXPECT_TRUE(context.privilegesKnown());

    // A new session starts from nothing again.
    context.setLoginData(QStringLiteral("t"), QStringLiteral("admin"), 1, QString(), QString(), QString(), QString(), 4,
                         QString());
    EXPECT_FALSE(context.privilegesKnown());
    EXPECT_FALSE(context.hasPrivilege(users, 1));
}

TEST(AuthContextTest, ChangedAccessIsAnnounced)
{
    AuthContext context;
    QSignalSpy changed(context.meta(), &orvane::client::core::details::IAuthContextMeta::accessChanged);
    context.setPrivileges({{QStringLiteral("p"), 1}});
    EXPECT_EQ(changed.count(), 1);
    context.setManagerCompany(true);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(context.isManagerCompany());
}
