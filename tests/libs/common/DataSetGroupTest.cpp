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

// Records of one relation class that meet at the same keys under two kinds travel as one record.
TEST(DataSetGroupTest, RecordsOfTwoKindsAtTheSameKeysBecomeOneUpdate)
{
    const QString name = QStringLiteral("GroupTestRelation");
    const auto relation = [] { return std::make_shared<GroupTestRelation>(); };
    struct Case
    {
        const char* label;
        QString firstKind;
        QString secondKind;
        bool secondIsNewer;   // which record's relation stays
        bool oldIsTheDeleted; // else the updated record's own old form
    };
    const Case cases[] = {
        {"deleted, then created again", DataSet::deletedTag, DataSet::createdTag, true, true},
        {"created, then deleted", DataSet::createdTag, DataSet::deletedTag, false, true},
        {"deleted, then updated", DataSet::deletedTag, DataSet::updatedTag, true, false},
        {"updated, then deleted", DataSet::updatedTag, DataSet::deletedTag, false, false},
        {"updated, then created", DataSet::updatedTag, DataSet::createdTag, false, false},
        {"created, then updated", DataSet::createdTag, DataSet::updatedTag, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto withForm = [&](const QString& kind) {
            RelationWithKeys record(relation(), 1, 2);
            if (kind == DataSet::updatedTag)
                record.setOldRelation(RelationWithKeys(relation(), 1, 9));
            return record;
        };
        const RelationWithKeys first = withForm(c.firstKind);
        const RelationWithKeys second = withForm(c.secondKind);
        const RelationWithKeys other(relation(), 1, 3);
        DataSet dataSet;
        dataSet.addRelations({first, other}, c.firstKind + name);
        dataSet.addRelations({second}, c.secondKind + name);

        const RelationWithKeys& newer = c.secondIsNewer ? second : first;
        const RelationWithKeys& deleted = c.firstKind == DataSet::deletedTag ? first : second;
        const auto updated = dataSet.getRelationGroup(DataSet::updatedTag + name);
        ASSERT_EQ(updated.size(), c.firstKind == DataSet::updatedTag ? 2 : 1) << "one record for the keys";
        const RelationWithKeys& merged = *updated.constFind(first);
        EXPECT_EQ(merged.relation, newer.relation);
        ASSERT_TRUE(merged.oldRelation);
        EXPECT_EQ(merged.oldRelation->relation, c.oldIsTheDeleted ? deleted.relation : newer.oldRelation->relation);
        EXPECT_EQ(merged.oldRelation->secondId, c.oldIsTheDeleted ? 2 : 9);
        for (const QString& kind : {c.firstKind, c.secondKind}) {
            if (kind != DataSet::updatedTag)
                EXPECT_FALSE(dataSet.getRelationGroup(kind + name).contains(first)) << kind.toStdString();
        }
        EXPECT_TRUE(dataSet.getRelationGroup(c.firstKind + name).contains(other)) << "other keys stay where they were";
        // The per-type set carries the merged form, which is what travels.
        const auto ofType = dataSet.getRelations().value(orvane::db::RelationType(9802));
        ASSERT_EQ(ofType.size(), 2);
        EXPECT_EQ(ofType.constFind(first)->relation, newer.relation);
        EXPECT_TRUE(ofType.constFind(first)->oldRelation);
    }
}

TEST(DataSetGroupTest, TheFirstRecordOfAKindStaysAndOnlyKindTagsMerge)
{
    const auto a = std::make_shared<GroupTestRelation>();
    const auto b = std::make_shared<GroupTestRelation>();
    const QString created = DataSet::createdTag + "GroupTestRelation";
    DataSet dataSet;
    dataSet.addRelations({RelationWithKeys(a, 1, 2)}, created);
    dataSet.addRelations({RelationWithKeys(b, 1, 2)}, created);
    ASSERT_EQ(dataSet.getRelationGroup(created).size(), 1);
    EXPECT_EQ(dataSet.getRelationGroup(created).begin()->relation, a);
    EXPECT_EQ(dataSet.getRelations().value(orvane::db::RelationType(9802)).begin()->relation, a);

    // Tags of no kind are plain groups.
    dataSet.addRelations({RelationWithKeys(b, 1, 2)}, QStringLiteral("pending"));
    EXPECT_EQ(dataSet.getRelationGroup(created).size(), 1);
    EXPECT_EQ(dataSet.getRelationGroup(QStringLiteral("pending")).size(), 1);
    EXPECT_EQ(dataSet.getRelations().value(orvane::db::RelationType(9802)).begin()->relation, a);
    EXPECT_EQ(DataSet::kindOf(QStringLiteral("pending")), QString());
    EXPECT_EQ(DataSet::kindOf(created), DataSet::createdTag);
}

} // namespace
