#pragma once

#include "remote/groups/RemoteSettingsAPIService.h"
#include "remote/groups/RemoteSettingsService.h"
#include "tests/remote/ProxyGroupFixture.h"

#include <QByteArray>
#include <QHostAddress>

#include <memory>

namespace groups_test {

using proxy_group_test::Answer;
using proxy_group_test::AsyncFunction;
using proxy_group_test::AsyncTask;
using proxy_group_test::compactJson;
using proxy_group_test::registerTypesOnce;
using proxy_group_test::written;

inline QByteArray written(const QHostAddress& address)
{
    return "\"" + address.toString().toUtf8() + "\"";
}
inline QByteArray written(long value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
}

// The fake server, the remote layer pointed at it, and the two settings clients.
class GroupSFixture : public proxy_group_test::ProxyGroupFixture
{
protected:
    void makeClients() override
    {
        api = client<orvane::remote::RemoteSettingsAPIService>();
        settings = client<orvane::remote::RemoteSettingsService>();
    }

    void dropClients() override
    {
        api.reset();
        settings.reset();
    }

    std::shared_ptr<orvane::remote::RemoteSettingsAPIService> api;
    std::shared_ptr<orvane::remote::RemoteSettingsService> settings;
};

} // namespace groups_test
