#include "libs/injector/AbstractProvider.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/CircularDependencyException.h"
#include "libs/injector/Injector.h"
#include "libs/injector/Named.h"
#include "libs/injector/OutOfScopeException.h"
#include "libs/injector/PartialBindingException.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/SessionScope.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/UnboundExceptionFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace injector_test {

using sauce::Named;
using orvane::common::svctag::ServiceProxy;

// Records constructions and destructions, in order, across one test.
struct Journal
{
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> entries;
        return entries;
    }
};

struct TaskService
{
    TaskService() { Journal::lines().push_back("TaskService"); }
};

struct SignalClient
{
    SignalClient() { Journal::lines().push_back("SignalClient"); }
    ~SignalClient() { Journal::lines().push_back("~SignalClient"); }
};

class IAlphaService
{
public:
    virtual ~IAlphaService() = default;
    virtual std::shared_ptr<SignalClient> channel() const = 0;
};

class IBetaService
{
public:
    virtual ~IBetaService() = default;
    virtual std::shared_ptr<SignalClient> channel() const = 0;
};

using AlphaProxy = Named<IAlphaService, ServiceProxy>;
using BetaProxy = Named<IBetaService, ServiceProxy>;
using NamedTaskService = Named<TaskService, ServiceProxy>;

template <typename Iface>
class ProxyOf : public Iface, public std::enable_shared_from_this<ProxyOf<Iface>>
{
public:
    ProxyOf(std::shared_ptr<TaskService> tasks, std::shared_ptr<SignalClient> channel)
        : m_tasks(std::move(tasks))
        , m_channel(std::move(channel))
    {
        Journal::lines().push_back("Proxy");
    }
    std::shared_ptr<SignalClient> channel() const override { return m_channel; }

private:
    std::shared_ptr<TaskService> m_tasks;
    std::shared_ptr<SignalClient> m_channel;
};

// The shape of the process's remote bindings: one push channel shared by proxies bound by name.
sauce::Bindings proxyBindings()
{
    sauce::Bindings bindings;
    bindings.bind<TaskService>().in<sauce::SingletonScope>().to<TaskService()>();
    bindings.bind<SignalClient>().in<sauce::SingletonScope>().to<SignalClient()>();
    bindings.bind<IAlphaService>()
        .named<ServiceProxy>()
        .in<sauce::SingletonScope>()
        .to<ProxyOf<IAlphaService>(TaskService, SignalClient)>();
    bindings.bind<BetaProxy>()
        .in<sauce::SingletonScope>()
        .to<ProxyOf<IBetaService>(TaskService, SignalClient)>();
    return bindings;
}

class InjectorTest : public ::testing::Test
{
protected:
    void SetUp() override { Journal::lines().clear(); }
};

TEST_F(InjectorTest, namedSingletonsShareOneInstanceAndTheirCommonDependency)
{
    sauce::Injector injector(proxyBindings());

    std::shared_ptr<IAlphaService> alpha = injector.get<AlphaProxy>();
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha, injector.get<AlphaProxy>());

    std::shared_ptr<IBetaService> beta = injector.get<BetaProxy>();
    EXPECT_EQ(alpha->channel(), beta->channel());
    EXPECT_EQ(alpha->channel(), injector.get<SignalClient>());
    // Dependencies are made in the order of the constructor's list, each once.
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"TaskService", "SignalClient", "Proxy", "Proxy"}));

    // The instance is shared-owned from its construction on.
    auto* proxy = dynamic_cast<ProxyOf<IAlphaService>*>(alpha.get());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->shared_from_this().get(), proxy);
}

TEST_F(InjectorTest, unboundRequestsNameTheirKey)
{
    sauce::Injector injector(proxyBindings());

    // Only the proxy binding exists: the plain binding of the same interface is not a fallback.
    try {
        injector.get<IAlphaService>();
        FAIL() << "plain binding resolved";
    } catch (const sauce::UnboundExceptionFor<IAlphaService>& e) {
        EXPECT_EQ(std::string(e.what()), "Request for unbound interface injector_test::IAlphaService");
    }
    try {
        injector.get<NamedTaskService>();
        FAIL() << "named binding resolved";
    } catch (const sauce::UnboundExceptionFor<NamedTaskService>& e) {
        EXPECT_EQ(std::string(e.what()), "Request for unbound interface "
                                         "sauce::Named<injector_test::TaskService,orvane::common::svctag::ServiceProxy>");
    }
    // Bindings exist under the run-time name "unnamed" only.
    EXPECT_NO_THROW(injector.get<TaskService>("unnamed"));
    EXPECT_THROW(injector.get<TaskService>("other"), sauce::UnboundException);
}

class IMissing
{
public:
    virtual ~IMissing() = default;
};

struct NeedsMissing
{
    NeedsMissing(std::shared_ptr<SignalClient>, std::shared_ptr<IMissing>) { Journal::lines().push_back("NeedsMissing"); }
};

TEST_F(InjectorTest, aFailedDependencyReleasesWhatWasResolvedAndConstructsNothing)
{
    sauce::Bindings bindings;
    bindings.bind<SignalClient>().to<SignalClient()>(); // no scope: one per request
    bindings.bind<NeedsMissing>().in<sauce::SingletonScope>().to<NeedsMissing(SignalClient, IMissing)>();
    sauce::Injector injector(bindings);

    EXPECT_THROW(injector.get<NeedsMissing>(), sauce::UnboundExceptionFor<IMissing>);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"SignalClient", "~SignalClient"}));
    // Nothing was cached: the next request fails the same way.
    EXPECT_THROW(injector.get<NeedsMissing>(), sauce::UnboundExceptionFor<IMissing>);
}

TEST_F(InjectorTest, unscopedBindingsMakeANewInstancePerRequest)
{
    sauce::Bindings bindings;
    bindings.bind<SignalClient>().to<SignalClient()>();
    sauce::Injector injector(bindings);
    EXPECT_NE(injector.get<SignalClient>(), injector.get<SignalClient>());
}

struct Session
{
};

TEST_F(InjectorTest, sessionBindingsLiveOnePerSessionAndAreRefusedOutsideOne)
{
    sauce::Bindings bindings;
    bindings.bind<Session>().in<sauce::SessionScope>().to<Session()>();
    sauce::Injector injector(bindings);

    try {
        injector.get<Session>();
        FAIL() << "resolved outside a session";
    } catch (const sauce::OutOfScopeException& e) {
        EXPECT_EQ(std::string(e.what()), "Out of dependency scope.");
    }

    injector.enter<sauce::SessionScope>();
    std::shared_ptr<Session> first = injector.get<Session>();
    EXPECT_EQ(first, injector.get<Session>());
    injector.enter<sauce::SessionScope>(); // entering again keeps the running session
    EXPECT_EQ(first, injector.get<Session>());
    std::weak_ptr<Session> firstWatch = first;
    first.reset();

    injector.exit<sauce::SessionScope>();
    EXPECT_TRUE(firstWatch.expired());
    EXPECT_THROW(injector.get<Session>(), sauce::OutOfScopeException);
    injector.exit<sauce::SessionScope>(); // leaving twice is harmless

    injector.enter<sauce::SessionScope>();
    std::shared_ptr<Session> second = injector.get<Session>();
    EXPECT_TRUE(second);
    EXPECT_TRUE(firstWatch.expired());
}

class IWindow
{
public:
    virtual ~IWindow() = default;
    int serial = 0;
};

struct Window : IWindow
{
};

// Mirrors the main window's provider: made once per session from its dependencies.
class WindowProvider : public sauce::AbstractProvider<IWindow>
{
public:
    explicit WindowProvider(std::shared_ptr<SignalClient> channel)
        : m_channel(std::move(channel))
    {
        Journal::lines().push_back("WindowProvider");
    }
    IWindow* provide() override
    {
        auto* window = new Window;
        window->serial = ++provided;
        Journal::lines().push_back("provide " + std::to_string(window->serial));
        return window;
    }
    void dispose(IWindow* window) override
    {
        Journal::lines().push_back("dispose " + std::to_string(window->serial));
        delete window;
    }

    static inline int provided = 0;

private:
    std::shared_ptr<SignalClient> m_channel;
};

TEST_F(InjectorTest, sessionProvidersDisposeWhenTheSessionEndsOrTheLastHolderLetsGo)
{
    WindowProvider::provided = 0;
    sauce::Bindings bindings;
    bindings.bind<SignalClient>().in<sauce::SingletonScope>().to<SignalClient()>();
    bindings.bind<IWindow>().in<sauce::SessionScope>().toProvider<WindowProvider(SignalClient)>();
    sauce::Injector injector(bindings);

    EXPECT_THROW(injector.get<IWindow>(), sauce::OutOfScopeException);
    EXPECT_THROW(injector.get<sauce::Provider<IWindow>>(), sauce::OutOfScopeException);

    injector.enter<sauce::SessionScope>();
    std::shared_ptr<IWindow> window = injector.get<IWindow>();
    EXPECT_EQ(window, injector.get<IWindow>());
    EXPECT_EQ(window->serial, 1);
    window.reset();
    injector.exit<sauce::SessionScope>();
    EXPECT_EQ(Journal::lines(),
              (std::vector<std::string>{"SignalClient", "WindowProvider", "provide 1", "dispose 1"}));

    // A holder that outlives the session keeps the window; disposal follows its release, after
    // the session's provider is gone from the injector.
    Journal::lines().clear();
    injector.enter<sauce::SessionScope>();
    window = injector.get<IWindow>();
    EXPECT_EQ(window->serial, 2);
    injector.exit<sauce::SessionScope>();
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"WindowProvider", "provide 2"}));
    window.reset();
    EXPECT_EQ(Journal::lines().back(), "dispose 2");
}

struct Left;
struct Right;
struct Left
{
    explicit Left(std::shared_ptr<Right>) {}
};
struct Right
{
    explicit Right(std::shared_ptr<Left>) {}
};

struct SelfResolving
{
    static inline sauce::Injector* injector = nullptr;
    SelfResolving() { injector->get<SelfResolving>(); }
};

TEST_F(InjectorTest, circularDependenciesAreRefused)
{
    sauce::Bindings bindings;
    bindings.bind<Left>().in<sauce::SingletonScope>().to<Left(Right)>();
    bindings.bind<Right>().to<Right(Left)>();
    // A constructor that asks the injector for itself, outside the dependency list.
    bindings.bind<SelfResolving>().in<sauce::SingletonScope>().to<SelfResolving()>();
    bindings.bind<Session>().in<sauce::SingletonScope>().to<Session()>();
    sauce::Injector injector(bindings);
    SelfResolving::injector = &injector;

    try {
        injector.get<Left>();
        FAIL() << "cycle resolved";
    } catch (const sauce::CircularDependencyException& e) {
        EXPECT_EQ(std::string(e.what()), "Circular dependency on interface injector_test::Left");
    }
    EXPECT_THROW(injector.get<Right>(), sauce::CircularDependencyException);
    EXPECT_THROW(injector.get<SelfResolving>(), sauce::CircularDependencyException);
    // The failed requests leave no trace behind.
    EXPECT_TRUE(injector.get<Session>());
    SelfResolving::injector = nullptr;
}

TEST_F(InjectorTest, incompleteOrDuplicateBindingSetsAreRefused)
{
    sauce::Bindings partial;
    partial.bind<IAlphaService>().named<ServiceProxy>().in<sauce::SingletonScope>();
    try {
        sauce::Injector injector(partial);
        FAIL() << "partial binding accepted";
    } catch (const sauce::PartialBindingException& e) {
        EXPECT_EQ(std::string(e.what()), "Partial binding of interface "
                                         "sauce::Named<injector_test::IAlphaService,orvane::common::svctag::ServiceProxy>");
    }

    sauce::Bindings duplicate = proxyBindings();
    duplicate.bind<SignalClient>().to<SignalClient()>();
    EXPECT_THROW(sauce::Injector injector(duplicate), sauce::Exception);
}

TEST_F(InjectorTest, eagerInjectionMakesTheSingletonsInDeclarationOrder)
{
    sauce::Bindings bindings = proxyBindings();
    bindings.bind<Session>().in<sauce::SessionScope>().to<Session()>(); // not entered: must be left alone
    bindings.bind<Right>().to<Right(Left)>();                          // unscoped: not made
    sauce::Injector injector(bindings);

    injector.eagerlyInject<sauce::SingletonScope>();
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"TaskService", "SignalClient", "Proxy", "Proxy"}));
    injector.get<BetaProxy>();
    EXPECT_EQ(Journal::lines().size(), 4u);
}

TEST_F(InjectorTest, singletonsEndWithTheInjector)
{
    std::weak_ptr<SignalClient> watch;
    {
        sauce::Injector injector(proxyBindings());
        watch = injector.get<AlphaProxy>()->channel();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

struct SlowSingleton
{
    static inline std::atomic<int> constructed{0};
    SlowSingleton()
    {
        ++constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST_F(InjectorTest, concurrentRequestsGetOneInstance)
{
    SlowSingleton::constructed = 0;
    sauce::Bindings bindings;
    bindings.bind<SlowSingleton>().in<sauce::SingletonScope>().to<SlowSingleton()>();
    bindings.bind<Session>().in<sauce::SessionScope>().to<Session()>();
    sauce::Injector injector(bindings);
    injector.enter<sauce::SessionScope>();

    constexpr int threadCount = 8;
    std::vector<std::shared_ptr<SlowSingleton>> singletons(threadCount);
    std::vector<std::shared_ptr<Session>> sessions(threadCount);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            singletons[i] = injector.get<SlowSingleton>();
            sessions[i] = injector.get<Session>();
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(SlowSingleton::constructed, 1);
    for (int i = 1; i < threadCount; ++i) {
        EXPECT_EQ(singletons[i], singletons[0]);
        EXPECT_EQ(sessions[i], sessions[0]);
    }
}

} // namespace injector_test
