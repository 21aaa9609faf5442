// The module providers as the entry registers them, and the injector built from them.
#include "app/ModuleProviderRegistration.h"
#include "app/ResourceStylesheetLoader.h"

#include "libs/common/IThreadWatcherService.h"
#include "libs/common/ServerControlService.h"
#include "libs/core/session/IAdminPreferenceCache.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/session/IStylesheetLoader.h"
#include "libs/injector/UnboundException.h"
#include "libs/core/factory/ServiceKeys.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/MainInjector.h"
#include "libs/injector/ModuleProviders.h"
#include "libs/injector/core/ModuleProviders.h"
#include "libs/injector/resolveService.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "libs/services/ILifecycleService.h"

#include <gtest/gtest.h>

using namespace orvane::client;

class ModuleProvidersTest : public ::testing::Test
{
protected:
    void SetUp() override { InjectorHelper::resetInstance(); }
    void TearDown() override { InjectorHelper::resetInstance(); }
};

TEST_F(ModuleProvidersTest, RegisteringAgainReplacesTheProviders)
{
    registerRemoteModuleProviders();
    registerClientModuleProvider();
    const auto remote = orvane::common::ModuleProviders::remoteModuleProvider;
    const auto client = core::ModuleProviders::clientServiceProvider;
    ASSERT_TRUE(remote && client);
    ASSERT_TRUE(orvane::common::ModuleProviders::apiProxyModuleProvider);
    ASSERT_TRUE(orvane::common::ModuleProviders::controlProxyModuleProvider);
    ASSERT_TRUE(orvane::common::ModuleProviders::miscProxyModuleProvider);
    ASSERT_TRUE(orvane::common::ModuleProviders::persistenceProxyModuleProvider);
    registerRemoteModuleProviders();
    registerClientModuleProvider();
    EXPECT_NE(orvane::common::ModuleProviders::remoteModuleProvider, remote);
    EXPECT_NE(core::ModuleProviders::clientServiceProvider, client);
}

TEST_F(ModuleProvidersTest, InjectorOfTheProvidersServesTheStartUpServicesOnce)
{
    registerRemoteModuleProviders();
    registerClientModuleProvider();
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    EXPECT_TRUE(resolveService<orvane::common::svctag::MainInjector>(helper));
    EXPECT_EQ(resolveService<orvane::remote::SignalClient>(helper), resolveService<orvane::remote::SignalClient>(helper));
    EXPECT_EQ(resolveService<sqnd::common::AsyncTaskService>(helper), resolveService<sqnd::common::AsyncTaskService>(helper));
    EXPECT_EQ(resolveService<orvane::common::ServerControlService>(helper),
              resolveService<orvane::common::ServerControlService>(helper));
    EXPECT_TRUE(resolveService<orvane::common::IThreadWatcherService>(helper));
    EXPECT_TRUE(resolveService<RemoteService<orvane::common::ILifecycleService>>(helper));
    helper->eagerlyInjectSingletonScopeServices();
}

// The application applies the style sheet of the loader the main window listens to: one instance, bound
// once (a second binding of the class built a second loader).
TEST_F(ModuleProvidersTest, StylesheetLoaderIsOneInstance)
{
    registerRemoteModuleProviders();
    registerClientModuleProvider();
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    const auto loader = resolveService<core::IStylesheetLoader>(helper);
    EXPECT_TRUE(std::dynamic_pointer_cast<ResourceStylesheetLoader>(loader));
    EXPECT_EQ(resolveService<core::IStylesheetLoader>(helper), loader);
    EXPECT_THROW(resolveService<ResourceStylesheetLoader>(helper), sauce::UnboundException);
}

TEST_F(ModuleProvidersTest, SessionServicesLiveForOneSession)
{
    registerRemoteModuleProviders();
    registerClientModuleProvider();
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    helper->enterSessionScope();
    const auto first = resolveService<core::IAuthContext>(helper);
    first->setLoginData(QStringLiteral("t"), QStringLiteral("admin"), 40, QStringLiteral("Admins"), QStringLiteral("Ada"),
                        QString(), QString(), 4, QStringLiteral("Acme"));
    EXPECT_EQ(resolveService<core::IAuthContext>(helper), first);
    EXPECT_EQ(resolveService<core::IAdminPreferenceCache>(helper)->getDisplayName(), QStringLiteral("Ada"));
    EXPECT_EQ(first->getCallerContext().companyId_, 4);
    helper->exitScope();

    helper->enterSessionScope();
    const auto second = resolveService<core::IAuthContext>(helper);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->getUserName().isEmpty()) << "nothing of the last session is left";
    helper->exitScope();
}
