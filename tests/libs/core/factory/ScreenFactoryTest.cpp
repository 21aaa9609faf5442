#include "tests/libs/core/ScreenDoubles.h"

#include "libs/core/factory/ScreenFactory.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/ForeignInjectorRegistry.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/UnboundException.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace coretest;
using orvane::client::InjectorHelper;
using orvane::client::RemoteService;
using orvane::client::ScreenFactory;
using ArgMap = QMap<QString, QVariant>;
using ProbeFactory = ScreenFactory<ProbeDialog, std::tuple<ArgMap, QWidget*>, RemoteService<IRemoteProbeService>,
                                   ILocalProbeService>;

namespace {

class ScreenFactoryTest : public ::testing::Test
{
protected:
    // Installs the process injector built by `declare`.
    void useInjector(std::function<void(sauce::Bindings&)> declare)
    {
        InjectorHelper::resetInstance();
        InjectorHelper::getInstance([declare]() {
            sauce::Bindings bindings;
            declare(bindings);
            return std::make_shared<sauce::Injector>(bindings);
        });
    }

    static void bindBoth(sauce::Bindings& bindings)
    {
        bindings.bind<IRemoteProbeService>().named<orvane::common::svctag::ServiceProxy>().to<RemoteProbeService()>();
        bindings.bind<ILocalProbeService>().to<LocalProbeService()>();
    }

    void SetUp() override
    {
        ProbeDialog::constructed() = 0;
        LiveCount::remote() = 0;
        LiveCount::local() = 0;
    }

    void TearDown() override
    {
        orvane::common::ForeignInjectorRegistry::unregisterForeignInjector(typeid(IRemoteProbeService));
        InjectorHelper::resetInstance();
    }
};

TEST_F(ScreenFactoryTest, RefusesEveryArgumentButItsExactTupleBeforeResolvingAnything)
{
    useInjector(&ScreenFactoryTest::bindBoth);
    QDialog notAWidgetPointer;
    const std::vector<std::pair<std::string, sqnd::any>> wrong = {
        {"empty any", sqnd::any()},
        {"bare map", sqnd::any(ArgMap())},
        {"map alone", sqnd::any(std::tuple<ArgMap>())},
        {"elements swapped", sqnd::any(std::tuple<QWidget*, ArgMap>(nullptr, ArgMap()))},
        {"QDialog* for QWidget*", sqnd::any(std::tuple<ArgMap, QDialog*>(ArgMap(), &notAWidgetPointer))},
        {"empty tuple", sqnd::any(std::tuple<>())},
    };
    for (const auto& [label, argument] : wrong) {
        SCOPED_TRACE(label);
        try {
            ProbeFactory::make(argument);
            ADD_FAILURE() << "accepted";
        } catch (const sqnd::bad_any_cast& e) {
            EXPECT_STREQ("bad any cast", e.what());
        }
    }
    EXPECT_EQ(0, LiveCount::remote());
    EXPECT_EQ(0, LiveCount::local());
    EXPECT_EQ(0, ProbeDialog::constructed());
}

TEST_F(ScreenFactoryTest, HandsTheScreenItsServicesAndArgumentsAndLeavesTheArgumentIntact)
{
    useInjector(&ScreenFactoryTest::bindBoth);
    QWidget parent;
    const sqnd::any argument(std::tuple<ArgMap, QWidget*>(ArgMap{{"userId", 7}}, &parent));

    std::unique_ptr<ProbeDialog> first(ProbeFactory::make(argument));
    std::unique_ptr<ProbeDialog> second(ProbeFactory::make(argument));

    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    ASSERT_TRUE(first->remote);
    EXPECT_EQ(1, first->remote->origin());
    EXPECT_TRUE(first->local);
    EXPECT_EQ(7, first->getPageArgs().value("userId").toInt());
    EXPECT_EQ(&parent, first->parentWidget());
    EXPECT_EQ(ArgMap({{"userId", 7}}), std::get<0>(sqnd::any_cast<std::tuple<ArgMap, QWidget*>>(argument)));

    // The key is the interface, through every part of the screen.
    orvane::common::IDialogBase* asDialog = first.get();
    orvane::common::IUIComponentBase* asComponent = first.get();
    EXPECT_EQ(std::type_index(typeid(IProbeDialog)), asDialog->interfaceType());
    EXPECT_EQ(std::type_index(typeid(IProbeDialog)), asComponent->interfaceType());
    EXPECT_NE(nullptr, first->meta());
}

TEST_F(ScreenFactoryTest, ARemoteServiceBoundOnlyPlainIsUnbound)
{
    useInjector([](sauce::Bindings& bindings) {
        bindings.bind<IRemoteProbeService>().to<RemoteProbeService()>();
        bindings.bind<ILocalProbeService>().to<LocalProbeService()>();
    });
    try {
        ProbeFactory::make(std::tuple<ArgMap, QWidget*>(ArgMap(), nullptr));
        ADD_FAILURE() << "built without its proxy binding";
    } catch (const sauce::UnboundException& e) {
        EXPECT_EQ(0, std::string(e.what()).rfind("Request for unbound interface ", 0)) << e.what();
        EXPECT_NE(std::string::npos, std::string(e.what()).find("ServiceProxy"));
    }
    EXPECT_EQ(0, ProbeDialog::constructed());
}

TEST_F(ScreenFactoryTest, ALocalServiceIsTakenOnlyFromItsPlainBinding)
{
    useInjector([](sauce::Bindings& bindings) {
        bindings.bind<IRemoteProbeService>().named<orvane::common::svctag::ServiceProxy>().to<RemoteProbeService()>();
        bindings.bind<ILocalProbeService>().named<orvane::common::svctag::ServiceProxy>().to<LocalProbeService()>();
    });
    EXPECT_THROW(ProbeFactory::make(std::tuple<ArgMap, QWidget*>(ArgMap(), nullptr)), sauce::UnboundException);
    // The remote service resolved before the failure is released again; nothing was built.
    EXPECT_EQ(0, LiveCount::remote());
    EXPECT_EQ(0, ProbeDialog::constructed());
}

TEST_F(ScreenFactoryTest, AForeignInjectorServesOnlyItsOwnServiceType)
{
    useInjector(&ScreenFactoryTest::bindBoth);
    sauce::Bindings foreign;
    foreign.bind<IRemoteProbeService>().named<orvane::common::svctag::ServiceProxy>().to<ForeignRemoteProbeService()>();
    orvane::common::ForeignInjectorRegistry::registerForeignInjector(typeid(IRemoteProbeService),
                                                                     std::make_shared<sauce::Injector>(foreign));

    std::unique_ptr<ProbeDialog> dialog(ProbeFactory::make(std::tuple<ArgMap, QWidget*>(ArgMap(), nullptr)));
    EXPECT_EQ(2, dialog->remote->origin());
    EXPECT_EQ(1, LiveCount::local());
}

TEST_F(ScreenFactoryTest, TabsGetTheirPageBeforeTheTupleElements)
{
    useInjector(&ScreenFactoryTest::bindBoth);
    ProbeTabPage page;
    using TabFactory = ScreenFactory<ProbeTab, std::tuple<bool>, ILocalProbeService>;

    std::unique_ptr<ProbeTab> tab(TabFactory::makeTab(&page, std::tuple<bool>(true)));
    EXPECT_EQ(&page, tab->page());
    EXPECT_EQ(&page, tab->parentWidget());
    EXPECT_TRUE(tab->flag);
    EXPECT_TRUE(tab->local);
    EXPECT_THROW(TabFactory::makeTab(&page, std::tuple<int>(1)), sqnd::bad_any_cast);
}

} // namespace
