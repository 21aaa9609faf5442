#include "libs/common/DataSet.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"

#include <gtest/gtest.h>

using orvane::common::DataSet;
using orvane::common::RelationWithKeys;

namespace {

class GroupTestEntity : public orvane::db::Entity
{
public:
    GroupTestEntity()
        : Entity(orvane::db::EntityType(9801), QStringLiteral("GroupTestEntity"))
    {
    }
};

class GroupTestRelation : public orvane::db::Relation
{
public:
    GroupTestRelation()
        : Relation(orvane::db::RelationType(9802), QStringLiteral("GroupTestRelation"))
    {
    }
};

TEST(DataSetGroupTest, GroupsUnitePerTagAndTagsKeepTheirFirstOrder)
{
    DataSet dataSet;
    auto a = std::make_shared<GroupTestEntity>();
    auto b = std::make_shared<GroupTestEntity>();
    const QString created = DataSet::createdTag + "GroupTestEntity";
    const QString deleted = DataSet::deletedTag + "GroupTestEntity";
    const QString updatedRelations = DataSet::updatedTag + "GroupTestRelation";

    dataSet.addEntities(DataSet::EntitySet{}, deleted).addEntities({a}, created);
    dataSet.addRelations({RelationWithKeys(std::make_shared<GroupTestRelation>(), 1, 2)}, updatedRelations);
    dataSet.addEntities({a, b}, created);
    dataSet.addRelations({RelationWithKeys(std::make_shared<GroupTestRelation>(), 1, 2),
                          RelationWithKeys(std::make_shared<GroupTestRelation>(), 1, 3)},
                         updatedRelations);

    EXPECT_EQ(dataSet.getTags(), (QStringList{deleted, created, updatedRelations}));
    EXPECT_TRUE(dataSet.hasEntityGroup(deleted)) << "an empty group is still a group";
    EXPECT_TRUE(dataSet.getEntityGroup(deleted).isEmpty());
    EXPECT_EQ(dataSet.getEntityGroup(created), (DataSet::EntitySet{a, b}));
    EXPECT_EQ(dataSet.getRelationGroup(updatedRelations).size(), 2) << "equal records collapse";
    EXPECT_FALSE(dataSet.hasRelationGroup(created));
    EXPECT_EQ(dataSet.getEntities().value(orvane::db::EntityType(9801)), (DataSet::EntitySet{a, b}))
        << "grouped members travel under their types";
    EXPECT_EQ(dataSet.getRelations().value(orvane::db::RelationType(9802)).size(), 2);
    EXPECT_NE(DataSet::deletedTag, DataSet::createdTag);
    EXPECT_NE(DataSet::createdTag, DataSet::updatedTag);
}

} // namespace
