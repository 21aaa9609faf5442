// The users, upload and upload-file service interfaces resolve to their clients under the
// ServiceProxy name, once per injector.
#include "app/ModuleProviderRegistration.h"

#include "libs/injector/InjectorHelper.h"
#include "libs/injector/Named.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/core/ModuleProviders.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/groupu/RemoteUploadAPIService.h"
#include "remote/groupu/RemoteUploadFileService.h"
#include "remote/groupu/RemoteUsersAPIService.h"

#include <gtest/gtest.h>

namespace groupu_binding_test {

class GroupUProxyBindingTest : public ::testing::Test
{
protected:
    void SetUp() override { orvane::client::InjectorHelper::resetInstance(); }
    void TearDown() override { orvane::client::InjectorHelper::resetInstance(); }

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

TEST_F(GroupUProxyBindingTest, TheThreeServicesResolveToTheirClients)
{
    orvane::client::registerRemoteModuleProviders();
    orvane::client::registerClientModuleProvider();
    const auto helper = orvane::client::InjectorHelper::getInstance({});
    expectSingletonProxy<orvane::common::IUsersAPIService, orvane::remote::RemoteUsersAPIService>(helper);
    expectSingletonProxy<orvane::common::IUploadAPIService, orvane::remote::RemoteUploadAPIService>(helper);
    expectSingletonProxy<orvane::common::IUploadFileService, orvane::remote::RemoteUploadFileService>(helper);
}

} // namespace groupu_binding_test
