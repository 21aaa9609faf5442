#include "libs/injector/Bindings.h"
#include "libs/injector/ForeignInjectorRegistry.h"
#include "libs/injector/IModuleProvider.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/MainInjector.h"
#include "libs/injector/ModuleProviders.h"
#include "libs/injector/OutOfScopeException.h"
#include "libs/injector/PartialBindingException.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/SessionScope.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/UnboundExceptionFor.h"
#include "libs/injector/core/ModuleProviders.h"
#include "libs/injector/resolveService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeindex>

namespace injector_helper_test {

using orvane::client::InjectorHelper;
using orvane::client::resolveService;
using orvane::common::ForeignInjectorRegistry;
using orvane::common::ModuleProviders;
using orvane::common::svctag::ServiceProxy;
using sauce::Named;

struct PushChannel
{
    static inline int made = 0;
    PushChannel() { ++made; }
};

class IRemoteService
{
public:
    virtual ~IRemoteService() = default;
    virtual std::shared_ptr<PushChannel> channel() const = 0;
};

using RemoteProxy = Named<IRemoteService, ServiceProxy>;

struct RemoteServiceProxy : IRemoteService
{
    explicit RemoteServiceProxy(std::shared_ptr<PushChannel> channel)
        : m_channel(std::move(channel))
    {
    }
    std::shared_ptr<PushChannel> channel() const override { return m_channel; }
    std::shared_ptr<PushChannel> m_channel;
};

class ILocalService
{
public:
    virtual ~ILocalService() = default;
};

struct LocalService : ILocalService
{
};

struct SessionThing
{
};

class ChannelModule : public orvane::common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override
    {
        bindings.bind<PushChannel>().in<sauce::SingletonScope>().to<PushChannel()>();
    }
};

class ProxyModule : public orvane::common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override
    {
        bindings.bind<IRemoteService>()
            .named<ServiceProxy>()
            .in<sauce::SingletonScope>()
            .to<RemoteServiceProxy(PushChannel)>();
    }
};

class ClientModule : public orvane::common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override
    {
        bindings.bind<ILocalService>().in<sauce::SingletonScope>().to<LocalService()>();
        bindings.bind<SessionThing>().in<sauce::SessionScope>().to<SessionThing()>();
    }
};

class InjectorHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PushChannel::made = 0;
        InjectorHelper::resetInstance();
        ModuleProviders::remoteModuleProvider = std::make_shared<ChannelModule>();
        ModuleProviders::apiProxyModuleProvider = std::make_shared<ProxyModule>();
        orvane::client::core::ModuleProviders::clientServiceProvider = std::make_shared<ClientModule>();
    }
    void TearDown() override
    {
        InjectorHelper::resetInstance();
        ForeignInjectorRegistry::unregisterForeignInjector(typeid(ILocalService));
        ForeignInjectorRegistry::unregisterForeignInjector(typeid(IRemoteService));
        ModuleProviders::remoteModuleProvider.reset();
        ModuleProviders::apiProxyModuleProvider.reset();
        orvane::client::core::ModuleProviders::clientServiceProvider.reset();
    }
};

TEST_F(InjectorHelperTest, theProcessInjectorIsBuiltFromTheProviderSlotsUntilReset)
{
    std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    EXPECT_EQ(helper, InjectorHelper::getInstance({}));
    EXPECT_NO_THROW(resolveService<orvane::common::svctag::MainInjector>(helper));

    std::shared_ptr<IRemoteService> proxy = resolveService<RemoteProxy>(helper);
    EXPECT_EQ(proxy, resolveService<RemoteProxy>());
    EXPECT_EQ(proxy->channel(), resolveService<PushChannel>());
    // Remote services exist under their proxy binding only.
    EXPECT_THROW(resolveService<IRemoteService>(), sauce::UnboundExceptionFor<IRemoteService>);

    std::weak_ptr<PushChannel> channelWatch = proxy->channel();
    proxy.reset();
    helper.reset();
    InjectorHelper::resetInstance();
    EXPECT_TRUE(channelWatch.expired());

    // The next request builds a new injector with new singletons.
    EXPECT_TRUE(resolveService<PushChannel>());
    EXPECT_EQ(PushChannel::made, 2);
}

TEST_F(InjectorHelperTest, aGivenFactoryMakesTheInjectorOnlyForTheFirstRequest)
{
    int calls = 0;
    auto factory = [&calls] {
        ++calls;
        sauce::Bindings bindings;
        bindings.bind<ILocalService>().in<sauce::SingletonScope>().to<LocalService()>();
        return std::make_shared<sauce::Injector>(bindings);
    };
    std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance(factory);
    EXPECT_EQ(helper, InjectorHelper::getInstance(factory));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(resolveService<ILocalService>());
    EXPECT_THROW(resolveService<PushChannel>(), sauce::UnboundException); // the slots were not used
}

TEST_F(InjectorHelperTest, sessionAndEagerCallsReachTheInjector)
{
    std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});

    helper->eagerlyInjectSingletonScopeServices();
    EXPECT_EQ(PushChannel::made, 1);

    EXPECT_THROW(resolveService<SessionThing>(), sauce::OutOfScopeException);
    helper->enterSessionScope();
    std::shared_ptr<SessionThing> first = resolveService<SessionThing>();
    EXPECT_EQ(first, resolveService<SessionThing>());
    helper->exitScope();
    EXPECT_THROW(resolveService<SessionThing>(), sauce::OutOfScopeException);
    helper->enterSessionScope();
    EXPECT_NE(first, resolveService<SessionThing>());
    helper->exitScope();
}

TEST_F(InjectorHelperTest, aForeignInjectorServesItsTypeOnly)
{
    std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    std::shared_ptr<ILocalService> own = resolveService<ILocalService>(helper);

    EXPECT_FALSE(ForeignInjectorRegistry::getForeignInjector(typeid(ILocalService), false));
    EXPECT_THROW(ForeignInjectorRegistry::getForeignInjector(typeid(ILocalService), true), std::out_of_range);

    sauce::Bindings foreignBindings;
    foreignBindings.bind<ILocalService>().in<sauce::SingletonScope>().to<LocalService()>();
    foreignBindings.bind<PushChannel>().in<sauce::SingletonScope>().to<PushChannel()>();
    auto foreign = std::make_shared<sauce::Injector>(foreignBindings);
    ForeignInjectorRegistry::registerForeignInjector(typeid(ILocalService), foreign);

    // The foreign injector wins for its type even though the own injector binds it too.
    EXPECT_EQ(resolveService<ILocalService>(helper), foreign->get<ILocalService>());
    EXPECT_NE(resolveService<ILocalService>(helper), own);
    // Other types still come from the own injector.
    EXPECT_EQ(resolveService<PushChannel>(helper), helper->getInjector()->get<PushChannel>());

    // A remote service is looked up by its interface, and the foreign injector must bind the proxy.
    ForeignInjectorRegistry::registerForeignInjector(typeid(IRemoteService), foreign);
    EXPECT_THROW(resolveService<RemoteProxy>(helper), sauce::UnboundExceptionFor<RemoteProxy>);

    ForeignInjectorRegistry::unregisterForeignInjector(typeid(ILocalService));
    EXPECT_EQ(resolveService<ILocalService>(helper), own);
}

TEST_F(InjectorHelperTest, aBrokenModuleLeavesNoInstanceBehind)
{
    class BrokenModule : public orvane::common::IModuleProvider
    {
    public:
        void configure(sauce::Bindings& bindings) override { bindings.bind<ILocalService>(); }
    };
    orvane::client::core::ModuleProviders::clientServiceProvider = std::make_shared<BrokenModule>();
    EXPECT_THROW(InjectorHelper::getInstance({}), sauce::PartialBindingException);

    orvane::client::core::ModuleProviders::clientServiceProvider = std::make_shared<ClientModule>();
    EXPECT_TRUE(resolveService<ILocalService>());
}

} // namespace injector_helper_test
