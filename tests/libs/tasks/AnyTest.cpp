#include "libs/tasks/any.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <tuple>
#include <typeinfo>

using PageArgs = QMap<QString, QVariant>;
using Array16 = std::array<int, 16>;
using OneMap = std::tuple<PageArgs>;
using MapAndParent = std::tuple<PageArgs, QWidget*>;
using SharedTuple = std::tuple<std::shared_ptr<int>>;

TEST(AnyTest, EmptyAnyHoldsVoidAndRefusesEveryCast)
{
    sqnd::any empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(empty.type() == typeid(void));
    EXPECT_THROW(sqnd::any_cast<std::tuple<>>(empty), sqnd::bad_any_cast);
}

TEST(AnyTest, CastNeedsExactlyTheHeldType)
{
    const PageArgs args{{"id", 7}};
    const sqnd::any oneMap = std::tuple<PageArgs>(args);
    const sqnd::any mapAndParent = MapAndParent(args, nullptr);
    const sqnd::any bareMap = args;
    const sqnd::any number = 5;

    EXPECT_EQ(std::get<0>(sqnd::any_cast<std::tuple<PageArgs>>(oneMap)).value("id").toInt(), 7);
    EXPECT_THROW(sqnd::any_cast<MapAndParent>(oneMap), sqnd::bad_any_cast);
    EXPECT_THROW(sqnd::any_cast<std::tuple<PageArgs>>(mapAndParent), sqnd::bad_any_cast);
    EXPECT_THROW(sqnd::any_cast<std::tuple<PageArgs>>(bareMap), sqnd::bad_any_cast);
    EXPECT_THROW(sqnd::any_cast<bool>(number), sqnd::bad_any_cast); // no conversion is tried
    EXPECT_THROW(sqnd::any_cast<std::tuple<>>(sqnd::any(std::tuple<int>(1))), sqnd::bad_any_cast);
    EXPECT_EQ(sqnd::any_cast<int>(number), 5);
    // The any keeps its value after a cast.
    EXPECT_EQ(sqnd::any_cast<int>(number), 5);
}

TEST(AnyTest, BadAnyCastIsABadCastWithItsText)
{
    try {
        sqnd::any_cast<int>(sqnd::any(QString("x")));
        FAIL();
    } catch (const std::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad any cast");
    }
}

TEST(AnyTest, CopyMoveAndSwapKeepInlineAndHeapValues)
{
    // Small values live inline, large ones on the heap; both must survive every operation.
    auto shared = std::make_shared<int>(42);
    Array16 large{};
    large[15] = 9;

    sqnd::any small = SharedTuple(shared);
    sqnd::any big = large;
    EXPECT_EQ(shared.use_count(), 2);

    sqnd::any smallCopy = small;
    sqnd::any bigCopy = big;
    EXPECT_EQ(shared.use_count(), 3);
    EXPECT_EQ(sqnd::any_cast<Array16>(bigCopy)[15], 9);

    sqnd::any moved = std::move(bigCopy);
    EXPECT_TRUE(bigCopy.empty());
    EXPECT_EQ(sqnd::any_cast<Array16>(moved)[15], 9);

    smallCopy.swap(moved);
    EXPECT_EQ(sqnd::any_cast<Array16>(smallCopy)[15], 9);
    EXPECT_EQ(*std::get<0>(sqnd::any_cast<SharedTuple>(moved)), 42);

    sqnd::any other = SharedTuple(std::make_shared<int>(1));
    other.swap(moved); // same held type
    EXPECT_EQ(*std::get<0>(sqnd::any_cast<SharedTuple>(other)), 42);

    small.reset();
    other.reset();
    moved = sqnd::any();
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_TRUE(small.type() == typeid(void));
}
