// The operator's own choices outlive the session in the settings store, one place per server and
// operator.
#include "libs/core/session/AdminPreferenceCache.h"
#include "libs/core/session/IAdminPreferenceCacheMeta.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orvane::client::core::AdminPreferenceCache;
using orvane::client::core::IAdminPreferenceCache;

namespace {

class AdminPreferenceCacheTest : public ::testing::Test
{
protected:
    std::unique_ptr<AdminPreferenceCache> session(const QString& server, const QString& operatorName)
    {
        auto cache = std::make_unique<AdminPreferenceCache>(nullptr);
        cache->useStore(std::make_shared<QSettings>(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat),
                        AdminPreferenceCache::storeGroup(server, operatorName));
        return cache;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(AdminPreferenceCacheTest, ChoicesComeBackForTheSameOperatorOfTheSameServerOnly)
{
    const QMap<QString, QString> hidden{{QStringLiteral("orvane::common::IUsersPage/intro"), QStringLiteral("2,,5")},
                                        {QStringLiteral("key with / and \\ and = and %"), QStringLiteral("1")}};
    {
        auto first = session(QStringLiteral("10.0.0.5:8080"), QStringLiteral("ada"));
        EXPECT_FALSE(first->getHelpState());
        first->setHelpState(true);
        first->setStoredMap(IAdminPreferenceCache::HiddenInfoBars, hidden);
    }
    auto later = session(QStringLiteral("10.0.0.5:8080"), QStringLiteral("ada"));
    EXPECT_TRUE(later->getHelpState());
    EXPECT_EQ(later->getStoredMap(IAdminPreferenceCache::HiddenInfoBars), hidden);

    struct Other
    {
        const char* server;
        const char* operatorName;
    };
    // "ada/x" must not reach into ada's place.
    for (const Other& other : {Other{"10.0.0.5:8080", "bob"}, Other{"10.0.0.6:8080", "ada"}, Other{"10.0.0.5:8080", "ada/x"},
                               Other{"10.0.0.5:8080/ada", ""}}) {
        SCOPED_TRACE(other.operatorName);
        auto cache = session(QString::fromUtf8(other.server), QString::fromUtf8(other.operatorName));
        EXPECT_FALSE(cache->getHelpState());
        EXPECT_TRUE(cache->getStoredMap(IAdminPreferenceCache::HiddenInfoBars).isEmpty());
    }

    // A map written again replaces the stored one.
    later->setStoredMap(IAdminPreferenceCache::HiddenInfoBars, {{QStringLiteral("k"), QStringLiteral("3")}});
    EXPECT_EQ(session(QStringLiteral("10.0.0.5:8080"), QStringLiteral("ada"))->getStoredMap(IAdminPreferenceCache::HiddenInfoBars),
              (QMap<QString, QString>{{QStringLiteral("k"), QStringLiteral("3")}}));
}

TEST_F(AdminPreferenceCacheTest, OperatorDataIsAnnouncedOnceKnown)
{
    AdminPreferenceCache cache(nullptr);
    QSignalSpy known(cache.meta(), &orvane::client::core::details::IAdminPreferenceCacheMeta::adminDataKnown);
    EXPECT_FALSE(cache.isAdminDataKnown());
    cache.markAdminDataKnown();
    cache.markAdminDataKnown();
    EXPECT_TRUE(cache.isAdminDataKnown());
    EXPECT_EQ(known.count(), 1);
}
