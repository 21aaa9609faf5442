#pragma once

#include "libs/entity/ModelDescriptors.h"
#include "remote/groupu/RemoteUploadAPIService.h"
#include "remote/groupu/RemoteUploadFileService.h"
#include "remote/groupu/RemoteUsersAPIService.h"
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

namespace groupu_test {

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

// The fake server, the remote layer pointed at it, and the three clients.
class GroupUFixture : public remote_test::RemoteFixture
{
protected:
    void SetUp() override
    {
        registerTypesOnce();
        RemoteFixture::SetUp();
        users = std::make_shared<orvane::remote::RemoteUsersAPIService>(taskService, serverControl, signalClient);
        upload = std::make_shared<orvane::remote::RemoteUploadAPIService>(taskService, serverControl, signalClient);
        files = std::make_shared<orvane::remote::RemoteUploadFileService>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        users.reset();
        upload.reset();
        files.reset();
        RemoteFixture::TearDown();
    }

    // Answers the method once with the reply data (none when empty) and runs the call to its end.
    template<class Task>
    Task answered(const QString& key, const QByteArray& data, Task task)
    {
        const QByteArray envelope = data.isEmpty() ? QByteArray("{\"code\":0,\"message\":\"\"}")
                                                   : "{\"code\":0,\"message\":\"\",\"data\":" + data + "}";
        server.addAnswer(key, Answer::raw(envelope));
        task->runSync(false);
        return task;
    }

    orvane::test::LogCapture log;
    std::shared_ptr<orvane::remote::RemoteUsersAPIService> users;
    std::shared_ptr<orvane::remote::RemoteUploadAPIService> upload;
    std::shared_ptr<orvane::remote::RemoteUploadFileService> files;
};

} // namespace groupu_test
