#pragma once

#include "remote/groupm/RemoteMobileAPIService.h"
#include "remote/groupm/RemoteMonitorAPIService.h"
#include "tests/remote/ProxyGroupFixture.h"

#include <QString>

#include <memory>

namespace groupm_test {

using proxy_group_test::Answer;
using proxy_group_test::AsyncFunction;
using proxy_group_test::AsyncTask;
using proxy_group_test::compactJson;
using proxy_group_test::registerTypesOnce;
using proxy_group_test::written;

// The request id written after "Request ID:" in a log line.
inline QString requestIdIn(const QString& line)
{
    const int at = line.indexOf(QLatin1String("Request ID:"));
    return at < 0 ? QString() : line.mid(at + 11).trimmed();
}

// The fake server, the remote layer pointed at it, and the two clients.
class GroupMFixture : public proxy_group_test::ProxyGroupFixture
{
protected:
    void makeClients() override
    {
        monitor = client<orvane::remote::RemoteMonitorAPIService>();
        mobile = client<orvane::remote::RemoteMobileAPIService>();
    }

    void dropClients() override
    {
        monitor.reset();
        mobile.reset();
    }

    std::shared_ptr<orvane::remote::RemoteMonitorAPIService> monitor;
    std::shared_ptr<orvane::remote::RemoteMobileAPIService> mobile;
};

} // namespace groupm_test
