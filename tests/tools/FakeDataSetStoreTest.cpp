#include "tests/support/FakeDataSetStore.h"
#include "tests/support/FakeServer.h"

#include "libs/entity/Door.h"
#include "libs/entity/Map.h"
#include "libs/entity/MapDoorRelation.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/DataSetSerialization.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace fake_data_set_store_test {

using orvane::common::DataSet;
using orvane::common::RelationWithKeys;
using orvane::test::FakeDataSetStore;
using orvane::test::FakeServer;
namespace db = orvane::db;

template<class T>
std::shared_ptr<T> entity(int id, const QString& name = QString())
{
    auto made = std::make_shared<T>();
    made->setId(id);
    if (!name.isEmpty())
        made->setName(name);
    return made;
}

RelationWithKeys placement(int relationId, int mapId, int doorId)
{
    auto relation = std::make_shared<db::MapDoorRelation>();
    relation->setId(relationId);
    return RelationWithKeys(relation, mapId, doorId);
}

// Maps 50 and 51; doors 10 and 11, both placed on map 50.
DataSet floorPlan()
{
    DataSet dataSet;
    dataSet.addEntities({{db::Map::TypeId, {entity<db::Map>(50, "Ground"), entity<db::Map>(51, "First")}},
                         {db::Door::TypeId, {entity<db::Door>(10, "Front"), entity<db::Door>(11, "Back")}}});
    dataSet.addRelations({{db::MapDoorRelation::TypeId, {placement(500, 50, 10), placement(501, 50, 11)}}});
    return dataSet;
}

// "Type id name" per entity and "Type first-second#id" per relation, sorted.
QStringList describe(const DataSet& dataSet)
{
    QStringList lines;
    for (const auto& set : dataSet.getEntities()) {
        for (const auto& held : set)
            lines.append(QStringLiteral("%1 %2 %3")
                             .arg(held->getTypeName())
                             .arg(held->getId())
                             .arg(held->fieldStore().getField(QStringLiteral("Name")).toString()));
    }
    for (const auto& set : dataSet.getRelations()) {
        for (const RelationWithKeys& record : set)
            lines.append(QStringLiteral("%1 %2-%3#%4")
                             .arg(record.relation->getTypeName())
                             .arg(record.firstId)
                             .arg(record.secondId)
                             .arg(record.relation->getId()));
    }
    lines.sort();
    return lines;
}

// A request body whose member `member` holds the change set, as the clients send it.
QByteArray bodyWith(const char* member, const std::shared_ptr<DataSet>& dataSet)
{
    std::ostringstream stream;
    {
        cereal::JSONOutputArchive ar(stream);
        ar.setNextName(member);
        ar.startNode();
        orvane::serialization::saveDataSetPointer(ar, dataSet);
        ar.finishNode();
        ar(cereal::make_nvp("context", std::string()));
    }
    return QByteArray::fromStdString(stream.str());
}

class FakeDataSetStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { store.hold(floorPlan()); }

    FakeDataSetStore store;
    const QStringList initial{"Door 10 Front", "Door 11 Back", "Map 50 Ground", "Map 51 First",
                              "MapDoorRelation 50-10#500", "MapDoorRelation 50-11#501"};
};

TEST_F(FakeDataSetStoreTest, AppliesEveryKindByItsGroups)
{
    ASSERT_EQ(describe(*store.held()), initial);
    DataSet changes;
    changes.addEntities({entity<db::Door>(11)}, DataSet::deletedTag + "Door");
    changes.addEntities({entity<db::Door>(-1, "Side")}, DataSet::createdTag + "Door");
    changes.addEntities({entity<db::Map>(50, "Basement")}, DataSet::updatedTag + "Map");
    RelationWithKeys moved = placement(0, 51, 10);
    moved.setOldRelation(placement(500, 50, 10));
    changes.addRelations({moved}, DataSet::updatedTag + "MapDoorRelation");
    changes.addRelations({placement(0, 51, -1)}, DataSet::createdTag + "MapDoorRelation");
    store.apply(changes);

    // Door 11's placement went with the door; the moved placement left its old keys.
    EXPECT_EQ(describe(*store.held()), (QStringList{"Door -1 Side", "Door 10 Front", "Map 50 Basement", "Map 51 First",
                                                    "MapDoorRelation 51--1#0", "MapDoorRelation 51-10#0"}));
    const auto held = store.held();
    EXPECT_FALSE((*held->getRelations().value(db::MapDoorRelation::TypeId).begin()).oldRelation)
        << "the store keeps relations, not their history";
}

TEST_F(FakeDataSetStoreTest, RefusesWhatDoesNotFitAndChangesNothing)
{
    struct Case
    {
        const char* label;
        std::function<void(DataSet&)> fill;
        std::string message;
    };
    const Case cases[] = {
        {"deleted entity not held",
         [](DataSet& d) {
             d.addEntities({entity<db::Door>(11)}, DataSet::deletedTag + "Door");
             d.addEntities({entity<db::Door>(99)}, DataSet::deletedTag + "Door");
         },
         "Cannot apply the change set: deleted Door 99 is not held"},
        {"created entity held",
         [](DataSet& d) { d.addEntities({entity<db::Door>(10)}, DataSet::createdTag + "Door"); },
         "Cannot apply the change set: created Door 10 is held already"},
        {"updated entity not held",
         [](DataSet& d) { d.addEntities({entity<db::Map>(52)}, DataSet::updatedTag + "Map"); },
         "Cannot apply the change set: updated Map 52 is not held"},
        {"deleted relation not held",
         [](DataSet& d) { d.addRelations({placement(7, 51, 11)}, DataSet::deletedTag + "MapDoorRelation"); },
         "Cannot apply the change set: deleted MapDoorRelation [51, 11] is not held"},
        {"updated relation whose old form is not held",
         [](DataSet& d) {
             RelationWithKeys moved = placement(0, 50, 11);
             moved.setOldRelation(placement(501, 51, 11));
             d.addRelations({moved}, DataSet::updatedTag + "MapDoorRelation");
         },
         "Cannot apply the change set: updated MapDoorRelation [51, 11] is not held"},
        {"created relation held",
         [](DataSet& d) { d.addRelations({placement(0, 50, 10)}, DataSet::createdTag + "MapDoorRelation"); },
         "Cannot apply the change set: created MapDoorRelation [50, 10] is held already"},
        {"group of no kind",
         [](DataSet& d) { d.addEntities({}, QStringLiteral("pending")); },
         "Cannot apply the change set: the group pending names no kind of change"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataSet changes;
        c.fill(changes);
        try {
            store.apply(changes);
            ADD_FAILURE() << "applied";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(describe(*store.held()), initial);
    }
}

TEST_F(FakeDataSetStoreTest, SavesAndLoadsOverHttp)
{
    FakeServer server;
    server.start();
    const QString save = QStringLiteral("AccessControlAPIService/saveDataForAccessMapPage");
    const QString load = QStringLiteral("AccessControlAPIService/getDataForAccessMapPage");
    store.applySavesOf(server, save, QStringLiteral("modifiedData"));
    store.answerLoadsOf(server, load);

    QNetworkAccessManager manager;
    const auto post = [&](const QString& serviceMethod, const QByteArray& body) {
        QNetworkRequest request(server.httpUrl().resolved(QUrl(QStringLiteral("/api/") + serviceMethod)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        EXPECT_TRUE(reply->isFinished() || finished.wait(5000));
        return reply->readAll();
    };

    auto changes = std::make_shared<DataSet>();
    changes->addEntities({entity<db::Door>(11)}, DataSet::deletedTag + "Door");
    EXPECT_EQ(QJsonDocument::fromJson(post(save, bodyWith("modifiedData", changes))).object(),
              (QJsonObject{{"code", 0}, {"message", ""}}));
    const QJsonObject refused = QJsonDocument::fromJson(post(save, bodyWith("other", changes))).object();
    EXPECT_EQ(refused.value("code").toInt(), 422);
    EXPECT_EQ(refused.value("message").toString(), QStringLiteral("JSON Parsing failed - provided NVP (modifiedData) not found"));
    EXPECT_EQ(server.callCount(save), 2);

    const QByteArray loaded = post(load, QByteArrayLiteral("{}"));
    sqnd::serialization::JsonInput input(loaded);
    std::shared_ptr<DataSet> answer;
    input.archive().setNextName("data");
    input.archive().startNode();
    answer = orvane::serialization::loadDataSetPointer(input.archive());
    input.archive().finishNode();
    ASSERT_TRUE(answer);
    EXPECT_EQ(describe(*answer), (QStringList{"Door 10 Front", "Map 50 Ground", "Map 51 First", "MapDoorRelation 50-10#500"}));
    EXPECT_FALSE(loaded.contains("\"groups\"")) << "what the server holds is no change set";
}

class FakeDataSetStoreProgramTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db::ModelDescriptors::staticInit();
        orvane::serialization::registerSerializationTypes();
    }
};

// The standalone program holds the data set of its --data-set file, applies saves and answers loads.
TEST_F(FakeDataSetStoreProgramTest, HoldsTheDataSetOfItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("data.json"));
    {
        std::ostringstream stream;
        {
            cereal::JSONOutputArchive ar(stream);
            ar.setNextName("saves");
            ar.startNode();
            ar(cereal::make_nvp("AccessControlAPIService/saveDataForAccessMapPage", std::string("modifiedData")));
            ar.finishNode();
            ar.setNextName("held");
            ar.startNode();
            orvane::serialization::saveDataSet(ar, floorPlan());
            ar.finishNode();
            ar.setNextName("loads");
            ar.startNode();
            ar.makeArray();
            ar(std::string("AccessControlAPIService/getDataForAccessMapPage"));
            ar.finishNode();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(stream.str()));
    }
    QProcess program;
    program.start(QStringLiteral(ORVANE_FAKE_SERVER_PROGRAM),
                  {QStringLiteral("--print-ports"), QStringLiteral("--data-set"), path, QStringLiteral("--heartbeat-ms"),
                   QStringLiteral("0")});
    ASSERT_TRUE(program.waitForStarted(5000));
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        out += program.readAllStandardOutput();
        return out.count('\n') >= 2 || program.state() == QProcess::NotRunning;
    }, 5000)) << program.readAllStandardError().toStdString();
    ASSERT_TRUE(out.startsWith("http ")) << out.toStdString() << program.readAllStandardError().toStdString();
    const int httpPort = out.mid(5, out.indexOf('\n') - 5).toInt();

    QNetworkAccessManager manager;
    const auto post = [&](const char* method, const QByteArray& body) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/AccessControlAPIService/%2").arg(httpPort).arg(method)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        EXPECT_TRUE(reply->isFinished() || finished.wait(5000));
        return reply->readAll();
    };
    auto changes = std::make_shared<DataSet>();
    changes->addEntities({entity<db::Map>(51, "Roof")}, DataSet::updatedTag + "Map");
    EXPECT_EQ(QJsonDocument::fromJson(post("saveDataForAccessMapPage", bodyWith("modifiedData", changes))).object(),
              (QJsonObject{{"code", 0}, {"message", ""}}));
    const QByteArray loaded = post("getDataForAccessMapPage", QByteArrayLiteral("{}"));
    EXPECT_TRUE(loaded.contains("\"Roof\"")) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains("\"First\"")) << loaded.toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);

    // A file it cannot take stops the program.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"loads": [], "other": 1})");
    }
    program.start(QStringLiteral(ORVANE_FAKE_SERVER_PROGRAM), {QStringLiteral("--data-set"), path});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("Fake server data set: unknown member \"other\""));
}

} // namespace fake_data_set_store_test
