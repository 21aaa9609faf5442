#pragma once

#include "tests/libs/core/screens/KitScreens.h"
#include "tests/support/FakeDataSetStore.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace kit_screens {

inline const QString loadMethod = QStringLiteral("AccessControlAPIService/getDataForAccessGroupsPage");
inline const QString saveMethod = QStringLiteral("AccessControlAPIService/saveDataForAccessGroupsPage");
inline const QString acquireMethod = QStringLiteral("ResourceLockService/acquireLocks");
inline const QString releaseMethod = QStringLiteral("ResourceLockService/releaseLocks");

// The token of the n-th answer: "00000000-0000-0000-0000-00000000000n".
inline QString token(int n)
{
    return QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// The answer of a load with the empty data set of token n.
inline orvane::test::FakeServerScenario::Answer loadAnswer(int n)
{
    auto dataSet = std::make_shared<orvane::common::DataSet>();
    dataSet->setToken(QUuid(token(n)));
    return orvane::test::FakeServerScenario::Answer::raw(orvane::test::FakeDataSetStore::loadAnswerBody(dataSet));
}

// A harness with the kit's test screens' service and a step log.
class ScreenKitFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        service = harness.remote<IAccessControlAPIService>();
        answerLoads();
        harness.server().addAnswer(acquireMethod, orvane::test::FakeServerScenario::Answer::ok(true));
        harness.server().addAnswer(releaseMethod, orvane::test::FakeServerScenario::Answer::ok());
        harness.server().addAnswer(saveMethod, orvane::test::FakeServerScenario::Answer::ok());
    }

    // A load is answered with the data set of token n, after delayMs(n) ms: n is the load number
    // that the page sends as its only user id, else the count of such loads so far.
    void answerLoads(std::function<int(int)> delayMs = {})
    {
        auto calls = std::make_shared<std::atomic<int>>(0);
        harness.server().setResponder(loadMethod, [calls, delayMs](const orvane::test::FakeServer::Request& request) {
            const QJsonArray ids = request.json().value(QStringLiteral("userIds")).toArray();
            const int n = ids.isEmpty() ? ++*calls : ids.first().toInt();
            auto answer = loadAnswer(n);
            return delayMs && delayMs(n) > 0 ? answer.withDelay(delayMs(n)) : answer;
        });
    }

    int loads() { return harness.server().callCount(loadMethod); }

    orvane::test::FakeDataSetStore wireForms; // files the wire forms of the data sets
    orvane::test::ScreenHarness harness;
    std::shared_ptr<IAccessControlAPIService> service;
    Log log = std::make_shared<QStringList>();
};

} // namespace kit_screens
