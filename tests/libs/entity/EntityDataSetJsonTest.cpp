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
