#include "libs/tasks/BenchSection.h"

#include "tests/support/LogCapture.h"

#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using sqnd::common::BenchSection;

namespace benchsectiontest {
QStringList benchmarkLines(const orvane::test::LogCapture& log)
{
    QStringList lines;
    for (const auto& message : log.messages())
        if (message.contains(QStringLiteral("[BENCHMARK]")))
            lines << message;
    return lines;
}
} // namespace benchsectiontest

TEST(BenchSectionTest, RootWithoutChildrenPrintsOneLine)
{
    orvane::test::LogCapture log;
    std::make_shared<BenchSection>(QStringLiteral("alone"), nullptr).reset();
    const QStringList lines = benchsectiontest::benchmarkLines(log);
    ASSERT_EQ(lines.size(), 1);
    // The elapsed milliseconds depend on the machine's load: any whole number.
    const QRegularExpression line(QStringLiteral("^\"\\[BENCHMARK\\] \" \"alone\" :  \"\\d+\" ms \"1\" parts QThread\\("));
    EXPECT_TRUE(line.match(lines[0]).hasMatch()) << lines[0].toStdString();
}

TEST(BenchSectionTest, TreeIsPrintedDepthFirstWithChildrenByNameAndMerged)
{
    orvane::test::LogCapture log;
    {
        auto root = std::make_shared<BenchSection>(QStringLiteral("remoteEnvelopeCall"), nullptr);
        {
            auto request = std::make_shared<BenchSection>(QStringLiteral("HTTP envelope request response"), root);
            std::make_shared<BenchSection>(QStringLiteral("connect"), request).reset();
        }
        std::make_shared<BenchSection>(QStringLiteral("deserialize"), root).reset();
        std::make_shared<BenchSection>(QStringLiteral("check error"), root).reset();
        // A second section of the same name merges into the first.
        std::make_shared<BenchSection>(root, QStringLiteral("check error")).reset();
    }
    const QStringList lines = benchsectiontest::benchmarkLines(log);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"[BENCHMARK] \" \"remoteEnvelopeCall\" :  \"")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"[BENCHMARK] |_ \" \"HTTP envelope request response\"")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"[BENCHMARK]    |_ \" \"connect\"")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("\"[BENCHMARK] |_ \" \"check error\"")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("ms \"2\" parts")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("\"[BENCHMARK] |_ \" \"deserialize\"")));
}

TEST(BenchSectionTest, MergeAddsTotalsAndSharesMissingChildren)
{
    auto grandchild = std::make_shared<BenchSection::Result>(QStringLiteral("g"), std::chrono::microseconds(5),
                                                              BenchSection::Result::Children{});
    auto a = std::make_shared<BenchSection::Result>(QStringLiteral("x"), std::chrono::microseconds(400),
                                                     BenchSection::Result::Children{});
    auto b = std::make_shared<BenchSection::Result>(QStringLiteral("x"), std::chrono::microseconds(700),
                                                     BenchSection::Result::Children{{QStringLiteral("g"), grandchild}});
    a->merge(b);
    EXPECT_DOUBLE_EQ(a->total, 1100.0);
    EXPECT_EQ(a->count, 2);
    ASSERT_EQ(a->children.count(QStringLiteral("g")), 1u);
    EXPECT_EQ(a->children.at(QStringLiteral("g")), grandchild); // the same result, not a copy
    EXPECT_EQ(a->thread, QThread::currentThread());
}
