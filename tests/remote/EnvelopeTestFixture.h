#pragma once

#include "tests/libs/remote/RemoteTestFixture.h"

#include "remote/core/RemoteEnvelopeCall.h"

namespace envelope_test {

// A proxy that lets the tests make typed calls of "TestService" directly.
class EnvelopeProxy : public remote_test::TestProxy
{
public:
    using TestProxy::TestProxy;
    using RemoteServiceBase::manageDataSet;

    template<class T>
    orvane::remote::Envelope<T> call(const QString& method, const QString& body = QStringLiteral("{}"),
                                     bool quietRequest = false, bool quietResponse = false,
                                     std::optional<QUuid> requestId = QUuid::createUuid())
    {
        return remoteEnvelopeCall<T>(QStringLiteral("TestService"), method, body, quietRequest, quietResponse,
                                     requestId);
    }
};

// The remote fixture with a proxy that makes typed calls.
class EnvelopeFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        envelopes = std::make_shared<EnvelopeProxy>(taskService, serverControl, signalClient,
                                                    QStringLiteral("TestService"));
    }

    void TearDown() override
    {
        envelopes.reset();
        RemoteFixture::TearDown();
    }

    // Scripts "TestService/<method>" to answer with the raw body.
    void answer(const QString& method, const QByteArray& body, int status = 200)
    {
        server.addAnswer(QStringLiteral("TestService/") + method,
                         orvane::test::FakeServerScenario::Answer::raw(body, status));
    }

    std::shared_ptr<EnvelopeProxy> envelopes;
};

} // namespace envelope_test
