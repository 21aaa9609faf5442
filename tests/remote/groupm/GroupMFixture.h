#pragma once

#include "libs/entity/ModelDescriptors.h"
#include "remote/groupm/RemoteMobileAPIService.h"
#include "remote/groupm/RemoteMonitorAPIService.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/ValueIO.h"
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/CompactJson.h"
#include "tests/support/GuiThread.h"
#include "tests/support/LogCapture.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <sstream>

namespace groupm_test {

using sqnd::common::AsyncFunction;
using sqnd::common::AsyncTask;
using Answer = orvane::test::FakeServerScenario::Answer;
using orvane::test::compactJson;

// The value in its compact JSON form, as the shared value writers give it.
template<class T>
QByteArray written(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("v");
        orvane::serialization::writeValue(ar, value);
    }
    const QByteArray text = compactJson(QByteArray::fromStdString(out.str()));
    return text.mid(5, text.size() - 6); // {"v":<value>}
}

// The request id written after "Request ID:" in a log line.
inline QString requestIdIn(const QString& line)
{
    const int at = line.indexOf(QLatin1String("Request ID:"));
    return at < 0 ? QString() : line.mid(at + 11).trimmed();
}

// Entity classes and records known to the serializers, as at start-up.
inline void registerTypesOnce()
{
    static const bool done = [] {
        orvane::db::ModelDescriptors::staticInit();
        orvane::serialization::registerSerializationTypes();
        orvane::remote::registerRemoteTypes();
        return true;
    }();
    (void)done;
}

// The fake server, the remote layer pointed at it, and the two clients.
class GroupMFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        registerTypesOnce();
        RemoteFixture::SetUp();
        monitor = std::make_shared<orvane::remote::RemoteMonitorAPIService>(taskService, serverControl, signalClient);
        mobile = std::make_shared<orvane::remote::RemoteMobileAPIService>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        monitor.reset();
        mobile.reset();
        RemoteFixture::TearDown();
    }

    // The log lines that contain the text, in order.
    QStringList linesWith(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : log.messages())
            if (line.contains(text))
                lines.append(line);
        return lines;
    }

    orvane::test::LogCapture log;
    std::shared_ptr<orvane::remote::RemoteMonitorAPIService> monitor;
    std::shared_ptr<orvane::remote::RemoteMobileAPIService> mobile;
};

} // namespace groupm_test
