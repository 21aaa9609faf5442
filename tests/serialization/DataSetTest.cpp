#include "tests/serialization/SerializationTestSupport.h"

#include "serialization/values/DataSetSerialization.h"
#include "serialization/values/ValueIO.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::serialization;
using orvane::test::readJson;
using orvane::test::TestDoor;
using orvane::test::TestDoorReaderRelation;
using orvane::test::TestUser;
using orvane::test::thrownMessage;
using orvane::test::writeJson;

namespace dataset_tests {

class DataSetForms : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }

    static std::shared_ptr<common::DataSet> readPointer(const std::string& pointerObject)
    {
        std::shared_ptr<common::DataSet> dataSet;
        readJson("{\"d\":" + pointerObject + "}", [&](cereal::JSONInputArchive& ar) {
            ar.setNextName("d");
            readValue(ar, dataSet);
        });
        return dataSet;
    }

    static std::string writePointer(const std::shared_ptr<common::DataSet>& dataSet)
    {
        return writeJson([&](cereal::JSONOutputArchive& ar) {
            ar.setNextName("d");
            writeValue(ar, dataSet);
        });
    }

    // A pointer object; `typeId` carries the new-name bit on the class's first use in the document.
    static std::string entity(const char* name, long long typeId, long long objectId, const std::string& data)
    {
        const bool first = typeId >= 2147483648LL;
        std::string text = "{\"polymorphic_id\":" + std::to_string(typeId);
        if (first)
            text += std::string(",\"polymorphic_name\":\"") + name + "\"";
        return text + ",\"ptr_wrapper\":{\"id\":" + std::to_string(objectId) + (data.empty() ? "" : ",\"data\":" + data) + "}}";
    }
};

} // namespace dataset_tests

using namespace dataset_tests;

TEST_F(DataSetForms, ReadWhatIsValidAndNothingElse)
{
    // Unknown members everywhere, null elements, an empty relation pointer and a two-level old relation.
    const std::string body =
        R"({"extra":1,"relations":{"DoorReaderRelation":[)"
        R"({"rel":)" + entity("DoorReaderRelation", 2147483649, 2147483650, R"({"id":5,"fields":{"direction":{"type":"int","value":1}}})") +
        R"(,"note":"x","fId":1,"sId":2,"oldRel":{"rel":{"polymorphic_id":0},"fId":1,"sId":3,"oldRel":{"fId":9,"sId":9}}},)"
        R"({"rel":{"polymorphic_id":0},"fId":4,"sId":4},)"
        R"({"fId":1,"sId":2,"rel":)" + entity("DoorReaderRelation", 1, 2147483651, R"({"id":6})") + R"(}]},)"
        R"("entities":{"Door":[)" + entity("Door", 2147483650, 2147483652, R"({"id":7,"what":[1],"fields":{"name":{"type":"QString","value":"Main"}}})") +
        R"(,{"polymorphic_id":0},)" + entity("Door", 2, 4, "") + R"(],"User":[]},)"
        R"("token":"6f0c2b8e-0d2a-4f25-9a71-3f1b4a0f9c11"})";

    const auto dataSet = readPointer(R"({"polymorphic_id":1073741824,"ptr_wrapper":{"id":2147483649,"data":)" + body + "}}");
    ASSERT_TRUE(dataSet);
    EXPECT_EQ(dataSet->getToken(), QUuid("{6f0c2b8e-0d2a-4f25-9a71-3f1b4a0f9c11}"));

    const auto& entities = dataSet->getEntities();
    ASSERT_EQ(entities.value(TestDoor::Type).size(), 1); // null dropped, the reference is the same object
    const auto door = *entities.value(TestDoor::Type).begin();
    EXPECT_EQ(door->getId(), 7);
    EXPECT_EQ(door->fieldStore().getField("name"), QVariant(QStringLiteral("Main")));
    EXPECT_TRUE(entities.contains(TestUser::Type));
    EXPECT_TRUE(entities.value(TestUser::Type).isEmpty());

    const auto relations = dataSet->getRelations().value(TestDoorReaderRelation::Type);
    ASSERT_EQ(relations.size(), 1); // the empty pointer is dropped, the equal second link keeps the first
    const auto& relation = *relations.begin();
    EXPECT_EQ(relation.relation->getId(), 5);
    EXPECT_EQ(relation.relation->fieldStore().getField("direction"), QVariant(1));
    ASSERT_TRUE(relation.oldRelation);
    EXPECT_EQ(relation.oldRelation->secondId, 3);
    ASSERT_TRUE(relation.oldRelation->oldRelation);
    EXPECT_EQ(relation.oldRelation->oldRelation->firstId, 9);
}

TEST_F(DataSetForms, WriteAndReadBack)
{
    auto dataSet = std::make_shared<common::DataSet>();
    auto door = std::make_shared<TestDoor>();
    door->setId(3);
    door->fieldStore().setField("name", QStringLiteral("Side"));
    auto link = std::make_shared<TestDoorReaderRelation>();
    common::RelationWithKeys relation(link, 3, 4);
    relation.setOldRelation(common::RelationWithKeys(link, 3, 5));
    dataSet->addEntities({{TestDoor::Type, {door}}, {TestUser::Type, {}}});
    dataSet->addRelations({{TestDoorReaderRelation::Type, {relation}}});

    const std::string text = writePointer(dataSet);
    // The data set is the exact-type form; the relation object is written in full once and referenced after.
    EXPECT_EQ(text.rfind(R"({"d":{"polymorphic_id":1073741824,"ptr_wrapper":{"id":2147483649,"data":{"token":)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("entities":{"Door":[)"), std::string::npos);
    EXPECT_LT(text.find(R"("Door")"), text.find(R"("User":[])"));
    EXPECT_NE(text.find(R"("oldRel":{"rel":{"polymorphic_id":2,"ptr_wrapper":{"id":3}},"fId":3,"sId":5})"), std::string::npos) << text;

    const auto back = readPointer(text.substr(5, text.size() - 6));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getToken(), dataSet->getToken());
    const auto readDoor = *back->getEntities().value(TestDoor::Type).begin();
    EXPECT_EQ(*readDoor, *door);
    const auto& readRelation = *back->getRelations().value(TestDoorReaderRelation::Type).begin();
    EXPECT_EQ(readRelation, relation);
    EXPECT_EQ(readRelation.relation, readRelation.oldRelation->relation); // one shared object

    EXPECT_EQ(writePointer(nullptr), R"({"d":{"polymorphic_id":0}})");
    EXPECT_FALSE(readPointer(R"({"polymorphic_id":0})"));
}

TEST_F(DataSetForms, MalformedPointersAndBodiesFail)
{
    const std::string wrapper = R"({"polymorphic_id":1073741824,"ptr_wrapper":{"id":2147483649,"data":)";
    struct Case
    {
        std::string pointer;
        std::string message;
    };
    const Case cases[] = {
        {R"({"polymorphic_id":2147483649,"polymorphic_name":"Other","ptr_wrapper":{"id":1}})",
         "Trying to load an unregistered polymorphic type (Other).\nMake sure your type is registered before it is loaded."},
        {R"({"polymorphic_id":1073741824,"ptr_wrapper":{"id":7}})",
         "Error while trying to deserialize a smart pointer. Could not find id 7"},
        {R"({"polymorphic_id":-1})", "rapidjson internal assertion failure: data_.f.flags & kUintFlag"},
        {R"({"ptr_wrapper":{}})", "JSON Parsing failed - provided NVP (polymorphic_id) not found"},
        {wrapper + R"({"token":5}}})", "rapidjson internal assertion failure: IsString()"},
        {wrapper + R"({"entities":{"Door":{}}}}})", "rapidjson internal assertion failure: IsArray()"},
        {wrapper + R"({"entities":{"Door":[)" + entity("Nope", 2147483649, 2147483650, "{}") + "]}}}}",
         "Trying to load an unregistered polymorphic type (Nope).\nMake sure your type is registered before it is loaded."},
        {wrapper + R"({"entities":{"Door":[{"polymorphic_id":1073741824}]}}}})",
         "Cannot load a polymorphic type that is not default constructable and does not have a load_and_construct function"},
        {wrapper + R"({"entities":{"Door":[{"polymorphic_id":5}]}}}})",
         "Error while trying to deserialize a polymorphic pointer. Could not find type id 5"},
        {wrapper + R"({"relations":{"DoorReaderRelation":[{"fId":2147483648}]}}}})",
         "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        // An object id that names the data set must not be taken for an entity.
        {wrapper + R"({"entities":{"Door":[{"polymorphic_id":2147483649,"polymorphic_name":"Door","ptr_wrapper":{"id":1}}]}}}})",
         "Error while trying to deserialize a smart pointer. Id 1 refers to another kind of object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownMessage([&] { readPointer(c.pointer); }), c.message) << c.pointer;
}

TEST_F(DataSetForms, BodyDetails)
{
    common::DataSet dataSet;
    const QUuid token = dataSet.getToken();
    readJson(R"({"b":{}})", [&](cereal::JSONInputArchive& ar) {
        ar.setNextName("b");
        ar.startNode();
        loadDataSet(ar, dataSet);
        ar.finishNode();
    });
    EXPECT_EQ(dataSet.getToken(), token);
    EXPECT_TRUE(dataSet.getEntities().isEmpty());

    readJson(R"({"b":{"relations":{},"entities":[],"token":"abc"}})", [&](cereal::JSONInputArchive& ar) {
        ar.setNextName("b");
        ar.startNode();
        loadDataSet(ar, dataSet);
        ar.finishNode();
    });
    EXPECT_TRUE(dataSet.getToken().isNull());
}
