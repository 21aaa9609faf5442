#pragma once

#include "libs/entity/ModelDescriptors.h"
#include "remote/groups/RemoteSettingsAPIService.h"
#include "remote/groups/RemoteSettingsService.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/ValueIO.h"
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/CompactJson.h"
#include "tests/support/GuiThread.h"
#include "tests/support/LogCapture.h"

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>

#include <memory>
#include <sstream>

namespace groups_test {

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
inline QByteArray written(const QHostAddress& address)
{
    return "\"" + address.toString().toUtf8() + "\"";
}
inline QByteArray written(long value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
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

// The fake server, the remote layer pointed at it, and the two settings clients.
class GroupSFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        registerTypesOnce();
        RemoteFixture::SetUp();
        api = std::make_shared<orvane::remote::RemoteSettingsAPIService>(taskService, serverControl, signalClient);
        settings = std::make_shared<orvane::remote::RemoteSettingsService>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        api.reset();
        settings.reset();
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
    std::shared_ptr<orvane::remote::RemoteSettingsAPIService> api;
    std::shared_ptr<orvane::remote::RemoteSettingsService> settings;
};

} // namespace groups_test
