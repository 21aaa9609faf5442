// The five group-A service interfaces resolve to their clients under the ServiceProxy name, once per injector.
#include "app/ModuleProviderRegistration.h"

#include "libs/injector/InjectorHelper.h"
#include "libs/injector/Named.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/core/ModuleProviders.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/groupa/RemoteAccessControlAPIService.h"
#include "remote/groupa/RemoteAdditionalAPIService.h"
#include "remote/groupa/RemoteAdvancedControlAPIService.h"
#include "remote/groupa/RemoteAttendanceAPIService.h"
#include "remote/groupa/RemoteAuthenticationService.h"
#include "remote/groupm/RemoteMonitorAPIService.h"

#include <gtest/gtest.h>

namespace groupa_binding_test {

class GroupAProxyBindingTest : public ::testing::Test
{
protected:
    void SetUp() override { orvane::client::InjectorHelper::resetInstance(); }
    void TearDown() override { orvane::client::InjectorHelper::resetInstance(); }

    // Resolves the interface's proxy binding twice: the same client of the expected class.
    template<class Interface, class Client>
    void expectSingletonProxy(const std::shared_ptr<orvane::client::InjectorHelper>& helper)
    {
        using Key = sauce::Named<Interface, orvane::common::svctag::ServiceProxy>;
        const std::shared_ptr<Interface> first = orvane::client::resolveService<Key>(helper);
        ASSERT_TRUE(first);
        EXPECT_TRUE(std::dynamic_pointer_cast<Client>(first));
        EXPECT_EQ(orvane::client::resolveService<Key>(helper), first);
    }
};

TEST_F(GroupAProxyBindingTest, TheBoundServicesResolveToTheirClients)
{
    orvane::client::registerRemoteModuleProviders();
    orvane::client::registerClientModuleProvider();
    const auto helper = orvane::client::InjectorHelper::getInstance({});
    expectSingletonProxy<orvane::common::IAuthenticationService, orvane::remote::RemoteAuthenticationService>(helper);
    expectSingletonProxy<orvane::common::IAdditionalAPIService, orvane::remote::RemoteAdditionalAPIService>(helper);
    expectSingletonProxy<orvane::common::IAccessControlAPIService, orvane::remote::RemoteAccessControlAPIService>(helper);
    expectSingletonProxy<orvane::common::IAdvancedControlAPIService, orvane::remote::RemoteAdvancedControlAPIService>(
        helper);
    expectSingletonProxy<orvane::common::IAttendanceAPIService, orvane::remote::RemoteAttendanceAPIService>(helper);
    expectSingletonProxy<orvane::common::IMonitorAPIService, orvane::remote::RemoteMonitorAPIService>(helper);
}

} // namespace groupa_binding_test
