#include "tests/serialization/SerializationTestSupport.h"

#include "serialization/values/DataSetReader.h"
#include "serialization/values/DataSetSerialization.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::serialization;
using orvane::test::readJson;
using orvane::test::TestDoor;
using orvane::test::TestDoorReaderRelation;
using orvane::test::thrownMessage;

namespace datasetreader_tests {

QString describeFields(const db::EntityFieldStore& fields)
{
    QStringList parts;
    for (auto it = fields.fields().constBegin(); it != fields.fields().constEnd(); ++it) {
        parts << QStringLiteral("%1:%2:%3:%4")
                     .arg(it.key(), QString::fromLatin1(it.value().typeName()), it.value().isNull() ? "null" : "")
                     .arg(it.value().toString());
    }
    QStringList dirty = fields.dirtyFields().values();
    dirty.sort();
    return parts.join(',') + " dirty " + dirty.join(',');
}

QString describeRecord(const common::RelationWithKeys& record)
{
    QString text = QStringLiteral("[%1,%2]").arg(record.firstId).arg(record.secondId);
    if (record.relation)
        text += QStringLiteral(" %1 #%2 {%3}")
                    .arg(record.relation->getTypeName())
                    .arg(record.relation->getId())
                    .arg(describeFields(record.relation->fieldStore()));
    if (record.oldRelation)
        text += " old " + describeRecord(*record.oldRelation);
    return text;
}

// Everything a reader fills in, in an order that does not depend on hashing.
QString describe(const common::DataSet& dataSet)
{
    QStringList lines{dataSet.getToken().toString()};
    for (auto it = dataSet.getEntities().constBegin(); it != dataSet.getEntities().constEnd(); ++it) {
        QStringList entities;
        for (const auto& entity : it.value())
            entities << QStringLiteral("%1 #%2 {%3}").arg(entity->getTypeName()).arg(entity->getId()).arg(describeFields(entity->fieldStore()));
        entities.sort();
        lines << QStringLiteral("entities %1: %2 objects").arg(static_cast<int>(it.key())).arg(it.value().size()) << entities;
    }
    for (auto it = dataSet.getRelations().constBegin(); it != dataSet.getRelations().constEnd(); ++it) {
        QStringList relations;
        for (const auto& record : it.value())
            relations << describeRecord(record);
        relations.sort();
        lines << QStringLiteral("relations %1").arg(static_cast<int>(it.key())) << relations;
    }
    for (const QString& tag : dataSet.getTags()) {
        QStringList members;
        for (const auto& entity : dataSet.getEntityGroup(tag))
            members << QString::number(entity->getId());
        for (const auto& record : dataSet.getRelationGroup(tag))
            members << describeRecord(record);
        members.sort();
        lines << "group " + tag + ": " + members.join(';');
    }
    return lines.join('\n');
}

struct Outcome
{
    QString data;
    std::string error;
};

Outcome throughArchive(const std::string& document)
{
    common::DataSet dataSet;
    dataSet.setToken(QUuid());
    const std::string error = thrownMessage([&] {
        readJson(document, [&](cereal::JSONInputArchive& ar) {
            ar.setNextName("b");
            ar.startNode();
            loadDataSet(ar, dataSet);
            ar.finishNode();
        });
    });
    return {error.empty() ? describe(dataSet) : QString(), error};
}

Outcome throughReader(const std::string& document)
{
    std::shared_ptr<common::DataSet> dataSet;
    const std::string error =
        thrownMessage([&] { dataSet = DataSetReader::fromJson(document.data(), document.size(), "b"); });
    if (!error.empty())
        return {QString(), error};
    // A body without a token keeps the fresh data set's own; compare the rest.
    if (document.find("\"token\"") == std::string::npos)
        dataSet->setToken(QUuid());
    return {describe(*dataSet), error};
}

// A pointer object; `typeId` carries the new-name bit on the class's first use in the document.
std::string pointer(const char* name, long long typeId, long long objectId, const std::string& data)
{
    std::string text = "{\"polymorphic_id\":" + std::to_string(typeId);
    if (typeId >= 2147483648LL)
        text += std::string(",\"polymorphic_name\":\"") + name + "\"";
    return text + ",\"ptr_wrapper\":{\"id\":" + std::to_string(objectId) + (data.empty() ? "" : ",\"data\":" + data) + "}}";
}

std::string door(long long typeId, long long objectId, const std::string& data)
{
    return pointer("Door", typeId, objectId, data);
}

std::string link(long long typeId, long long objectId, const std::string& data)
{
    return pointer("DoorReaderRelation", typeId, objectId, data);
}

class DataSetReaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }
};

} // namespace datasetreader_tests

using namespace datasetreader_tests;

// The reader straight from the document and the archive's reader agree on every body: what they
// read, or the error they throw.
TEST_F(DataSetReaderTest, ReadsEveryBodyAsTheArchiveDoes)
{
    const std::string fields =
        R"({"id":7,"fields":{"name":{"type":"QString","value":"Main"},"born":{"type":"QDate","value":"1970-02-03"},)"
        R"("photo":{"type":"QByteArray","value":"AAE="},"none":{"type":"QByteArray","value":"<NULL>"},)"
        R"("count":{"type":"int","value":-3},"big":{"type":"qlonglong","value":9000000000},)"
        R"("ratio":{"type":"double","value":0.5},"on":{"type":"bool","value":true},"at":{"type":"QDateTime","value":"2020-01-02 03:04:05.006"},)"
        R"("when":{"type":"QTime","value":"01:02:03.004"},"key":{"type":"QUuid","value":"{6f0c2b8e-0d2a-4f25-9a71-3f1b4a0f9c11}"},)"
        R"("list":{"type":"QVariantList","value":[{"type":"int","value":1},{"type":"QString","value":"a"}]},)"
        R"("names":{"type":"QStringList","value":["x","y"]},"map":{"type":"QVariantMap","value":{"k":{"type":"uint","value":4}}},)"
        R"("gone":{"type":"QString","null":true},"odd":{"type":"Unheard","value":1},"late":{"value":"v","type":"QString"},)"
        R"("bare":{"type":"int"},"twice":{"type":"int","value":1},"twice":{"type":"int","value":2},)"
        R"("unsigned":{"type":"qulonglong","value":18000000000000000000}},"extra":[1]})";
    const std::string cases[] = {
        R"({})",
        R"({"token":"6f0c2b8e-0d2a-4f25-9a71-3f1b4a0f9c11","extra":{"a":[1,2]},"entities":{},"relations":{}})",
        R"({"token":"not a uuid"})",
        // Every variant kind, unknown members, a null pointer and a reference to an earlier object.
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, fields) + R"(,{"polymorphic_id":0},)" + door(1, 1, "") +
            R"(],"User":[],"Nobody":[]}})",
        // Two sets of one type; two "fields" members, the later one wins for its names.
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, R"({"id":1,"fields":{"a":{"type":"int","value":1}},"fields":{"a":{"type":"int","value":2},"b":{"type":"int","value":3}}})") +
            R"(],"Door":[)" + door(1, 2147483650, R"({"id":2})") + R"(]},"entities":{"Door":[)" + door(1, 1, "") + "]}}",
        // Member order the archive's named reads honour: a later duplicate of the current member.
        R"({"entities":{"Door":[{"x":1,"polymorphic_id":2147483649,"polymorphic_name":"Door","ptr_wrapper":{"id":2147483649,"data":{"id":1}},"ptr_wrapper":{"id":2147483650,"data":{"id":2}}}]}})",
        R"({"entities":{"Door":[{"polymorphic_name":"Door","ptr_wrapper":{"data":{"id":3},"id":2147483649},"polymorphic_id":2147483649}]}})",
        // Relations: first record per link, null relations dropped, old forms to any depth.
        R"({"relations":{"DoorReaderRelation":[{"rel":)" + link(2147483649, 2147483649, R"({"id":5,"fields":{"d":{"type":"int","value":1}}})") +
            R"(,"note":"x","fId":1,"sId":2,"oldRel":{"rel":{"polymorphic_id":0},"fId":1,"sId":3,"oldRel":{"fId":9,"sId":9}}},)"
            R"({"rel":{"polymorphic_id":0},"fId":4,"sId":4},{"fId":1,"sId":2,"rel":)" + link(1, 2147483650, R"({"id":6})") +
            R"(},{"fId":1,"fId":8,"sId":2,"rel":)" + link(1, 1, "") + R"(}],"DoorReaderRelation":[{"fId":1,"sId":2,"rel":)" +
            link(1, 2147483651, R"({"id":7})") + "}]}}",
        // Groups before and after the maps they name; unknown kinds and parts skipped.
        R"({"groups":{"created":{"entities":{"Door":[1]},"relations":{"DoorReaderRelation":[[1,2]]},"other":5},"changed":{}},)"
            R"("entities":{"Door":[)" + door(2147483649, 2147483649, R"({"id":1})") + R"(]},"relations":{"DoorReaderRelation":[{"fId":1,"sId":2,"rel":)" +
            link(2147483650, 2147483650, R"({"id":4})") + R"(}]},"groups":{"deleted":{"relations":{"DoorReaderRelation":[[1,2]]}}}})",
        // Errors.
        R"({"token":5})",
        R"({"entities":{"Door":{}}})",
        R"({"entities":{"Door":[5]}})",
        R"({"entities":{"Door":[)" + pointer("Nope", 2147483649, 2147483649, "{}") + "]}}",
        R"({"entities":{"Door":[{"polymorphic_id":1073741824}]}})",
        R"({"entities":{"Door":[{"polymorphic_id":5}]}})",
        R"({"entities":{"Door":[{"polymorphic_id":-1}]}})",
        R"({"entities":{"Door":[{"ptr_wrapper":{}}]}})",
        R"({"entities":{"Door":[)" + door(2147483649, 7, "") + "]}}",
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, R"({"id":"7"})") + "]}}",
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, R"({"fields":{"a":{"type":"int","value":"1"}}})") + "]}}",
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, R"({"fields":{"a":{"type":5}}})") + "]}}",
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, R"({"fields":{"a":7}})") + "]}}",
        R"({"entities":{"Door":[)" + door(2147483649, 2147483649, R"({"fields":{"a":{"type":"QStringList","value":[1]}}})") + "]}}",
        // An id of a relation taken for an entity.
        R"({"relations":{"DoorReaderRelation":[{"fId":1,"sId":2,"rel":)" + link(2147483649, 2147483649, "{}") +
            R"(}]},"entities":{"Door":[)" + door(2147483650, 1, "") + "]}}",
        R"({"relations":{"DoorReaderRelation":[{"fId":2147483648}]}})",
        R"({"groups":{"created":{"entities":{"Door":[1]}}}})",
        R"({"groups":{"created":{"relations":{"DoorReaderRelation":[[1,2,3]]}}}})",
        R"({"groups":{"created":{"entities":{"Door":5}}}})",
    };
    for (const std::string& body : cases) {
        const std::string document = R"({"b":)" + body + "}";
        const Outcome expected = throughArchive(document);
        const Outcome actual = throughReader(document);
        EXPECT_EQ(actual.error, expected.error) << body;
        EXPECT_EQ(actual.data.toStdString(), expected.data.toStdString()) << body;
    }
}

TEST_F(DataSetReaderTest, RefusesDocumentsTheArchiveRefuses)
{
    const std::string deep = R"({"b":{"x":)" + std::string(70, '[') + std::string(70, ']') + "}}";
    const std::string cases[] = {deep, R"({"b":{}} trailing)", R"([{"b":{}}])", R"({"a":{}})", "5", ""};
    for (const std::string& document : cases) {
        EXPECT_FALSE(thrownMessage([&] { DataSetReader::fromJson(document.data(), document.size(), "b"); }).empty())
            << document;
        EXPECT_FALSE(throughArchive(document).error.empty()) << document;
    }
}
