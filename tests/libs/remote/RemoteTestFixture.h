#pragma once

#include "tests/support/FakeServer.h"
#include "tests/support/WaitUntil.h"

#include "libs/common/Callback.h"
#include "libs/common/CallbackHolder.h"
#include "libs/common/ServerControlService.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTask.h" // before the service header: the task headers need this order
#include "libs/tasks/AsyncTaskService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace remote_test {

using orvane::test::waitUntil;

// A proxy of the service "TestService" that exposes the transport and, like the real proxies,
// registers callbacks (telling the server when they go) and delivers pushed lists of integers.
class TestProxy : public orvane::remote::RemoteServiceBase
{
public:
    using RemoteServiceBase::RemoteServiceBase;
    using RemoteServiceBase::makeUrl;
    using RemoteServiceBase::remoteCallAndForget;
    using RemoteServiceBase::sendHttpRequest;

    void registerCallback(const std::shared_ptr<orvane::common::ICallback>& callback)
    {
        std::lock_guard<std::mutex> lock(callbackMutex);
        const QUuid token = callback->getToken();
        std::weak_ptr<RemoteServiceBase> self = weak_from_this();
        const auto connection = callback->addCleanup([self, token] {
            if (auto proxy = self.lock())
                static_cast<TestProxy*>(proxy.get())->unregisterCallback(token);
        });
        callbacks[token] = callback;
        callbackConnections[token] = connection;
    }

    bool isRegistered(const QUuid& token)
    {
        std::lock_guard<std::mutex> lock(callbackMutex);
        return callbacks.contains(token) && callbackConnections.contains(token);
    }

    void onCallbackInvoked(const QString& message) override
    {
        const auto name = getSignalName(message, QStringLiteral("callback"));
        const QJsonArray params = QJsonDocument::fromJson(message.toUtf8())
                                      .object()
                                      .value(QStringLiteral("callback"))
                                      .toObject()
                                      .value(QStringLiteral("params"))
                                      .toArray();
        QList<int> payload;
        for (const auto& value : params)
            payload.append(value.toInt());
        std::shared_ptr<orvane::common::Callback<QList<int>>> callback;
        {
            std::lock_guard<std::mutex> lock(callbackMutex);
            callback = std::dynamic_pointer_cast<orvane::common::Callback<QList<int>>>(
                callbacks.value(QUuid(name.first)));
        }
        if (callback)
            callback->call(payload, false);
    }

private:
    void unregisterCallback(const QUuid& token)
    {
        std::lock_guard<std::mutex> lock(callbackMutex);
        if (!callbacks.contains(token))
            return;
        const QString body = QStringLiteral("{\n    \"callback\": \"%1\"\n}").arg(token.toString());
        try {
            remoteCallAndForget(serviceName, QStringLiteral("_removeCallback"), body, false, std::nullopt);
        } catch (...) {
            qWarning() << "Error occurred during unregistering callback: " << token;
        }
        callbacks.remove(token);
        callbackConnections.remove(token);
    }
};

// A holder whose callbacks run in the GUI thread.
class TestHolder : public orvane::common::CallbackHolder
{
public:
    QObject* provideContext() override { return &context; }
    QObject context;
};

// A running fake server, the remote layer pointed at it, logged out, and one proxy.
class RemoteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.start();
        configuration.securityLevel = 0;
        configuration.address = QStringLiteral("127.0.0.1");
        configuration.port = server.httpPort();
        configuration.signalingPort = server.wsPort();
        orvane::remote::RemoteServiceBase::setConfig(configuration);
        orvane::remote::RemoteServiceBase::setCurrentToken(QString());
        orvane::remote::RemoteServiceBase::setCurrentCompanyId(-1);
        orvane::remote::RemoteServiceBase::initRemoteProxy();
        taskService = std::make_shared<sqnd::common::AsyncTaskService>();
        serverControl = std::make_shared<orvane::common::ServerControlService>();
        signalClient = std::make_shared<orvane::remote::SignalClient>();
        proxy = std::make_shared<TestProxy>(taskService, serverControl, signalClient, QStringLiteral("TestService"));
    }

    void TearDown() override
    {
        signalClient->deinitialize();
        proxy.reset();
        taskService->shutdown(2000);
        orvane::remote::RemoteServiceBase::setDefaultRequestTimeout(0);
        orvane::remote::RemoteServiceBase::setCurrentToken(QString());
        orvane::remote::RemoteServiceBase::setCurrentCompanyId(-1);
        server.stop();
    }

    QUrl url(const QString& method) const
    {
        return QUrl(proxy->makeUrl(QStringLiteral("TestService"), method));
    }

    // Opens the push channel on the remote layer's worker thread and waits until it is up.
    void openPushChannel()
    {
        signalClient->initialize(orvane::remote::RemoteServiceBase::config,
                                 orvane::remote::RemoteServiceBase::currentToken,
                                 orvane::remote::RemoteServiceBase::getWorkerThread());
        ASSERT_TRUE(server.waitForClientCount(1));
        ASSERT_TRUE(waitUntil([this] { return signalClient->isConnected(); }));
    }

    orvane::test::FakeServer server;
    orvane::common::ServerConfiguration configuration;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<orvane::common::ServerControlService> serverControl;
    std::shared_ptr<orvane::remote::SignalClient> signalClient;
    std::shared_ptr<TestProxy> proxy;
};

} // namespace remote_test
