#include "libs/common/DataSet.h"
#include "libs/entity/Card.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorReaderRelation.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/User.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/values/DataSetSerialization.h"
#include "tests/support/CompactJson.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <sstream>
#include <typeinfo>

using namespace orvane;

namespace {

std::string writeDataSet(const common::DataSet& dataSet)
{
    std::ostringstream stream;
    {
        cereal::JSONOutputArchive ar(stream);
        ar.setNextName("dataSet");
        ar.startNode();
        serialization::saveDataSet(ar, dataSet);
        ar.finishNode();
    }
    return stream.str();
}

common::DataSet readDataSet(const std::string& text)
{
    common::DataSet dataSet;
    sqnd::serialization::JsonInput input(text);
    input.archive().setNextName("dataSet");
    input.archive().startNode();
    serialization::loadDataSet(input.archive(), dataSet);
    input.archive().finishNode();
    return dataSet;
}

// Entities by type and id, as the comparison needs them (set order is no order).
QMap<QPair<int, int>, std::shared_ptr<db::Entity>> entitiesByKey(const common::DataSet& dataSet)
{
    QMap<QPair<int, int>, std::shared_ptr<db::Entity>> result;
    for (auto it = dataSet.getEntities().constBegin(); it != dataSet.getEntities().constEnd(); ++it)
        for (const auto& entity : it.value())
            result.insert(qMakePair(static_cast<int>(it.key()), entity->getId()), entity);
    return result;
}

void expectSameRelation(const common::RelationWithKeys& expected, const common::RelationWithKeys& actual)
{
    EXPECT_EQ(actual, expected);
    ASSERT_NE(actual.relation, nullptr);
    EXPECT_EQ(typeid(*actual.relation), typeid(*expected.relation));
    EXPECT_EQ(*actual.relation, *expected.relation);
    ASSERT_EQ(actual.oldRelation == nullptr, expected.oldRelation == nullptr);
    if (expected.oldRelation)
        expectSameRelation(*expected.oldRelation, *actual.oldRelation);
}

} // namespace

class EntityDataSetJsonTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db::ModelDescriptors::staticInit();
        serialization::registerSerializationTypes();
    }
};

TEST_F(EntityDataSetJsonTest, MixedDataSetRoundTripsUnchanged)
{
    auto user = std::make_shared<db::User>();
    user->setId(12);
    user->setDisplayName(QStringLiteral("Ada"));
    user->setIsGuest(true);
    user->setGender(static_cast<db::UserGender>(2));
    user->setValidTo(QDateTime(QDate(2030, 5, 1), QTime(12, 0), Qt::UTC));
    auto other = std::make_shared<db::User>();
    other->setId(13);
    auto door = std::make_shared<db::Door>();
    door->setId(4);
    door->setName(QStringLiteral("Main entrance"));
    door->setIsUsableByVehicle(false);
    auto card = std::make_shared<db::Card>();
    card->setId(90);
    card->setNumber(QStringLiteral("00AB12"));
    auto area = std::make_shared<db::HeadcountAreaACU>();
    area->setId(3);

    auto readerLink = std::make_shared<db::DoorReaderRelation>();
    readerLink->setDirection(-1);
    auto membership = std::make_shared<db::DepartmentUserRelation>();
    membership->setId(5);
    membership->setValidFrom(QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC));
    auto earlier = std::make_shared<db::DepartmentUserRelation>();
    earlier->setId(5);
    common::RelationWithKeys changed(membership, 8, 12);
    changed.setOldRelation(common::RelationWithKeys(earlier, 7, 12));

    common::DataSet dataSet;
    dataSet.setToken(QUuid::createUuid());
    dataSet.addEntities({{db::User::TypeId, {user, other}},
                         {db::Door::TypeId, {door}},
                         {db::Card::TypeId, {card}},
                         {db::HeadcountAreaACU::TypeId, {area}}});
    dataSet.addRelations({{db::DoorReaderRelation::TypeId, {common::RelationWithKeys(readerLink, 4, 31)}},
                          {db::DepartmentUserRelation::TypeId, {changed}}});

    const std::string text = writeDataSet(dataSet);
    EXPECT_NE(text.find("\"HeadcountAreaACU\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"DepartmentUserRelation\""), std::string::npos) << text;
    EXPECT_EQ(text.find("\"groups\""), std::string::npos) << "a data set without groups keeps the plain form";
    const common::DataSet read = readDataSet(text);

    EXPECT_EQ(read.getToken(), dataSet.getToken());
    const auto expectedEntities = entitiesByKey(dataSet);
    const auto readEntities = entitiesByKey(read);
    ASSERT_EQ(readEntities.keys(), expectedEntities.keys());
    for (auto it = expectedEntities.constBegin(); it != expectedEntities.constEnd(); ++it) {
        const auto& actual = readEntities.value(it.key());
        SCOPED_TRACE(it.value()->getTypeName().toStdString());
        EXPECT_EQ(typeid(*actual), typeid(*it.value()));
        EXPECT_EQ(*actual, *it.value());
    }
    const auto readUser = std::dynamic_pointer_cast<db::User>(readEntities.value(qMakePair(63, 12)));
    ASSERT_NE(readUser, nullptr);
    EXPECT_EQ(readUser->getGender(), static_cast<db::UserGender>(2));
    EXPECT_EQ(readUser->getValidTo(), user->getValidTo());

    ASSERT_EQ(read.getRelations().keys(), dataSet.getRelations().keys());
    for (auto it = dataSet.getRelations().constBegin(); it != dataSet.getRelations().constEnd(); ++it) {
        const auto readSet = read.getRelations().value(it.key());
        ASSERT_EQ(readSet.size(), it.value().size());
        for (const auto& expected : it.value()) {
            auto found = readSet.constFind(expected);
            ASSERT_NE(found, readSet.constEnd());
            expectSameRelation(expected, *found);
        }
    }
}

// A change set names its groups by kind, type and id or keys; the members themselves travel in the
// per-type maps, and the reader files each group again under its tag.
TEST_F(EntityDataSetJsonTest, ChangeSetTravelsWithItsGroups)
{
    const auto user = [](int id) {
        auto entity = std::make_shared<db::User>();
        entity->setId(id);
        return entity;
    };
    const auto membership = [](int id, int day) {
        auto relation = std::make_shared<db::DepartmentUserRelation>();
        relation->setId(id);
        relation->setValidFrom(QDateTime(QDate(2024, 2, day), QTime(0, 0), Qt::UTC));
        return relation;
    };
    auto door = std::make_shared<db::Door>();
    door->setId(4);
    common::RelationWithKeys moved(membership(0, 2), 12, 20);
    moved.setOldRelation(common::RelationWithKeys(membership(6, 1), 12, 21));
    const QString users = QStringLiteral("DepartmentUserRelation");

    common::DataSet changes;
    changes.addEntities({door}, common::DataSet::deletedTag + "Door");
    changes.addEntities({}, common::DataSet::createdTag + "Door");
    changes.addEntities({user(-1)}, common::DataSet::createdTag + "User");
    changes.addEntities({user(12), user(13)}, common::DataSet::updatedTag + "User");
    changes.addRelations({common::RelationWithKeys(std::make_shared<db::DoorReaderRelation>(), 4, 31)},
                         common::DataSet::deletedTag + "DoorReaderRelation");
    changes.addRelations({common::RelationWithKeys(membership(0, 3), -1, 20)}, common::DataSet::createdTag + users);
    changes.addRelations({moved}, common::DataSet::updatedTag + users);

    const std::string text = test::compactJson(writeDataSet(changes));
    const std::size_t at = text.find("\"groups\":");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at),
              R"("groups":{)"
              R"("created":{"entities":{"User":[-1]},"relations":{"DepartmentUserRelation":[[-1,20]]}},)"
              R"("updated":{"entities":{"User":[12,13]},"relations":{"DepartmentUserRelation":[[12,20]]}},)"
              R"("deleted":{"entities":{"Door":[4]},"relations":{"DoorReaderRelation":[[4,31]]}}}}})");

    const common::DataSet read = readDataSet(text);
    const auto idsOf = [&](const QString& tag) {
        QList<int> ids;
        for (const auto& entity : read.getEntityGroup(tag)) {
            ids.append(entity->getId());
            EXPECT_TRUE(read.getEntities().value(entity->getType()).contains(entity)) << "a member of its type's set";
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(idsOf(common::DataSet::createdTag + "User"), QList<int>{-1});
    EXPECT_EQ(idsOf(common::DataSet::updatedTag + "User"), (QList<int>{12, 13}));
    EXPECT_EQ(idsOf(common::DataSet::deletedTag + "Door"), QList<int>{4});
    EXPECT_FALSE(read.hasEntityGroup(common::DataSet::createdTag + "Door")) << "empty groups do not travel";
    const auto updated = read.getRelationGroup(common::DataSet::updatedTag + users);
    ASSERT_EQ(updated.size(), 1);
    expectSameRelation(moved, *updated.begin());
    EXPECT_EQ(read.getRelationGroup(common::DataSet::createdTag + users).size(), 1);
    EXPECT_EQ(read.getRelationGroup(common::DataSet::deletedTag + "DoorReaderRelation").size(), 1);

    // A tag that names no kind of change cannot be told to the server.
    common::DataSet odd;
    odd.addEntities({door}, QStringLiteral("pending"));
    try {
        writeDataSet(odd);
        ADD_FAILURE() << "written";
    } catch (const cereal::Exception& error) {
        EXPECT_STREQ(error.what(), "The change-set group pending names no kind of change");
    }
}

TEST_F(EntityDataSetJsonTest, GroupsAreReadInAnyOrderAndMustNameCarriedMembers)
{
    const std::string door = R"({"polymorphic_id":2147483649,"polymorphic_name":"Door","ptr_wrapper":{"id":2147483649,"data":{"id":4}}})";
    const std::string reader =
        R"({"rel":{"polymorphic_id":2147483650,"polymorphic_name":"DoorReaderRelation","ptr_wrapper":{"id":2147483650,"data":{"id":8}}},"fId":4,"sId":31})";
    const std::string maps = R"("entities":{"Door":[)" + door + R"(]},"relations":{"DoorReaderRelation":[)" + reader + "]}";

    // Groups before the maps they name, unknown kinds and members skipped.
    const common::DataSet read = readDataSet(
        R"({"dataSet":{"groups":{"moved":{},"deleted":{"entities":{"Door":[4]},"note":1,"relations":{"DoorReaderRelation":[[4,31]]}}},)"
        + maps + "}}");
    ASSERT_EQ(read.getEntityGroup(common::DataSet::deletedTag + "Door").size(), 1);
    EXPECT_EQ(*read.getEntityGroup(common::DataSet::deletedTag + "Door").begin(),
              *read.getEntities().value(db::Door::TypeId).begin());
    EXPECT_EQ(read.getRelationGroup(common::DataSet::deletedTag + "DoorReaderRelation").begin()->relation->getId(), 8);
    EXPECT_EQ(read.getTags().size(), 2);

    struct Case
    {
        std::string groups;
        std::string message;
    };
    const Case cases[] = {
        {R"({"created":{"entities":{"Door":[5]}}})", R"(The group "created" names Door 5, which the data set does not carry)"},
        {R"({"created":{"entities":{"User":[4]}}})", R"(The group "created" names User 4, which the data set does not carry)"},
        {R"({"updated":{"relations":{"DoorReaderRelation":[[31,4]]}}})",
         R"(The group "updated" names DoorReaderRelation [31, 4], which the data set does not carry)"},
        {R"({"deleted":{"relations":{"DoorReaderRelation":[[4]]}}})", "A grouped relation must be [fId, sId]"},
        {R"({"deleted":{"entities":{"Door":["4"]}}})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        try {
            const common::DataSet bad = readDataSet(R"({"dataSet":{)" + maps + R"(,"groups":)" + c.groups + "}}");
            ADD_FAILURE() << "read with " << bad.getTags().size() << " tags";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}
