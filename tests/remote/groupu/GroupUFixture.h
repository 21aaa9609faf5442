#pragma once

#include "remote/groupu/RemoteUploadAPIService.h"
#include "remote/groupu/RemoteUploadFileService.h"
#include "remote/groupu/RemoteUsersAPIService.h"
#include "tests/remote/ProxyGroupFixture.h"

#include <memory>

namespace groupu_test {

using proxy_group_test::Answer;
using proxy_group_test::AsyncFunction;
using proxy_group_test::AsyncTask;
using proxy_group_test::compactJson;
using proxy_group_test::registerTypesOnce;
using proxy_group_test::written;

// The fake server, the remote layer pointed at it, and the three clients.
class GroupUFixture : public proxy_group_test::ProxyGroupFixture
{
protected:
    void makeClients() override
    {
        users = client<orvane::remote::RemoteUsersAPIService>();
        upload = client<orvane::remote::RemoteUploadAPIService>();
        files = client<orvane::remote::RemoteUploadFileService>();
    }

    void dropClients() override
    {
        users.reset();
        upload.reset();
        files.reset();
    }

    std::shared_ptr<orvane::remote::RemoteUsersAPIService> users;
    std::shared_ptr<orvane::remote::RemoteUploadAPIService> upload;
    std::shared_ptr<orvane::remote::RemoteUploadFileService> files;
};

} // namespace groupu_test
