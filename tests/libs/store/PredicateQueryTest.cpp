#include "libs/entity/ConstantPredicate.h"
#include "libs/entity/HandlePredicate.h"
#include "libs/entity/SubjectPredicate.h"
#include "libs/store/EntityManager.h"
#include "tests/libs/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace storetest;
using orvane::common::ConstantPredicate;
using orvane::common::EntityQueryMethod;
using orvane::common::Predicate;
using orvane::common::SubjectPredicate;

namespace {

struct PredicateRow
{
    const char* name;
    Predicate predicate;
    QList<int> expected;
};

class PredicateQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTypes();
        manager.loadData(sampleDataSet());
    }
    orvane::client::EntityManager manager;
};

TEST_F(PredicateQueryTest, UsersMatchingEachPredicate)
{
    const QList<PredicateRow> rows = {
        {"all", ConstantPredicate::All, {1, 2, 3, 4}},
        {"always false", ConstantPredicate::AlwaysFalse, {}},
        {"equal text", Predicate(Predicate::Equal, Name, "Cili"), {3}},
        {"equal bool false", Predicate(Predicate::Equal, IsActive, false), {2}},
        {"equal int as long", Predicate(Predicate::Equal, Age, qlonglong(45)), {2, 4}},
        {"equal int as text", Predicate(Predicate::Equal, Age, QStringLiteral("45")), {2, 4}},
        {"not equal", Predicate(Predicate::NotEqual, Age, 45), {1, 3}},
        {"id in list", Predicate(Predicate::In, Id, QVariantList{1, 4, 99}), {1, 4}},
        {"id in int list", Predicate(Predicate::In, Id, QVariant::fromValue(QList<int>{2, 3})), {2, 3}},
        {"range lower bound", Predicate(Predicate::GreaterOrEqual, Age, 31), {1, 2, 4}},
        {"range upper bound", Predicate(Predicate::LessOrEqual, Age, 31), {1, 3}},
        {"greater", Predicate(Predicate::Greater, Id, 2), {3, 4}},
        {"and", Predicate(Predicate::And, {Predicate(Predicate::Equal, Age, 45), Predicate(Predicate::Equal, IsActive, true)}), {4}},
        {"or", Predicate(Predicate::Or, {Predicate(Predicate::Equal, Name, "Anna"), Predicate(Predicate::Equal, Id, 3)}), {1, 3}},
        {"empty and", Predicate(Predicate::And, {}), {1, 2, 3, 4}},
        {"empty or", Predicate(Predicate::Or, {}), {}},
        {"missing field equals nothing", Predicate(Predicate::Equal, Name, QVariant()), {}},
        {"missing field not equal", Predicate(Predicate::NotEqual, orvane::common::SubjectField("Nope"), 1), {1, 2, 3, 4}},
        {"order against text never holds", Predicate(Predicate::Greater, Age, QStringLiteral("x")), {}},
        {"relation field is not on the entity", Predicate(Predicate::Equal, Level, 2), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(idsOf(manager.getMany(UserType, row.predicate)), row.expected);
        QList<int> ids = manager.getIds(UserType, row.predicate);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, row.expected);
        EXPECT_EQ(manager.getCount(UserType, row.predicate), row.expected.size());
    }
}

TEST_F(PredicateQueryTest, DatesCompareAcrossDateAndDateTime)
{
    auto user = manager.getById(UserType, 1);
    user->fieldStore().setField("Start", QDate(2024, 3, 1));
    const orvane::common::SubjectField start("Start");
    EXPECT_EQ(manager.getCount(UserType, Predicate(Predicate::GreaterOrEqual, start, QDateTime(QDate(2024, 3, 1), QTime(0, 0)))), 1);
    EXPECT_EQ(manager.getCount(UserType, Predicate(Predicate::LessOrEqual, start, QDate(2024, 2, 29))), 0);
}

TEST_F(PredicateQueryTest, QueriesByTypeAndMethod)
{
    EXPECT_EQ(idsOf(manager.getAll(DepartmentType)), (QList<int>{10, 11}));
    EXPECT_TRUE(manager.getAll(orvane::db::EntityType(4242)).isEmpty());
    EXPECT_EQ(manager.getById(UserType, 3)->getId(), 3);
    EXPECT_EQ(manager.getById(UserType, 10), nullptr) << "ids are looked up within the type";
    EXPECT_EQ(manager.getOne(UserType, Predicate(Predicate::Equal, Age, 45))->getId(), 2) << "the first in the manager's order";
    EXPECT_EQ(manager.getOne(UserType, Predicate(Predicate::Equal, Age, 99)), nullptr);

    // Removed and ended entities answer only query method 0.
    manager.remove(*manager.getById(UserType, 1));
    manager.getById(UserType, 2)->fieldStore().setField("HistoricValidTo", QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    EXPECT_EQ(idsOf(manager.getAll(UserType)), (QList<int>{3, 4}));
    EXPECT_EQ(idsOf(manager.getAll(UserType, EntityQueryMethod::IncludeRemovedAndEnded)), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(manager.getById(UserType, 1), nullptr);
    EXPECT_NE(manager.getById(UserType, 1, EntityQueryMethod::IncludeRemovedAndEnded), nullptr);
    EXPECT_EQ(manager.getCount(UserType, ConstantPredicate::All, EntityQueryMethod::IncludeRemovedAndEnded), 4);
}

TEST(PredicateTest, SubjectPredicateConjunction)
{
    using P = SubjectPredicate<User>;
    const P a(Predicate::Equal, Name, "Anna");
    const P b(Predicate::NotEqual, Id, 3);
    EXPECT_EQ(P(true) && b, b);
    EXPECT_EQ(a && P(ConstantPredicate::AlwaysTrue), a);
    EXPECT_TRUE((P(false) && b).isAlwaysFalse());
    EXPECT_TRUE((a && P(ConstantPredicate::AlwaysFalse)).isAlwaysFalse());
    const P both = a && b;
    EXPECT_EQ(both.getKind(), Predicate::Kind::Composite);
    EXPECT_EQ(both.getCompositor(), Predicate::And);
    EXPECT_EQ(both.getPredicates(), (QList<Predicate>{a, b}));
}

TEST(PredicateTest, ConstantsAndContext)
{
    EXPECT_TRUE(ConstantPredicate::All.isAlwaysTrue());
    EXPECT_TRUE(ConstantPredicate::AlwaysFalse.isAlwaysFalse());
    EXPECT_EQ(ConstantPredicate::All.getSqlConstValue(), QVariant(true));
    EXPECT_EQ(ConstantPredicate::AlwaysFalse.getSqlConstValue(), QVariant(false));
    EXPECT_FALSE(Predicate(Predicate::Equal, Name, "x").getSqlConstValue().isValid());
    // A subject predicate made from the constant's value selects everything.
    EXPECT_TRUE(SubjectPredicate<User>(ConstantPredicate::All.getSqlConstValue().toBool()).isAlwaysTrue());

    struct UsersHandle
    {
    };
    const Predicate equal(Predicate::Equal, Id, 5);
    const orvane::common::HandlePredicate<UsersHandle> handle = equal.inContext(-48);
    EXPECT_TRUE(handle.hasContext());
    EXPECT_EQ(handle.getContext(), -48);
    EXPECT_NE(Predicate(handle), equal) << "the context is part of the predicate";
    EXPECT_FALSE(equal.hasContext());
}

} // namespace
