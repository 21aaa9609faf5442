#include "tests/remote/small/SmallClientFixture.h"

#include "remote/core/FromJson.h"
#include "remote/small/EntitySignalPayloads.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace entity_signal_payloads_test {

template<class P>
remote::small::PushRecord<P> readPushed(const char* callbackMember)
{
    return remote::fromJson<remote::small::PushRecord<P>>(QString::fromUtf8(callbackMember), QStringLiteral("callback"));
}

class EntitySignalPayloads : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { small_client_test::fileModelClassesOnce(); }
};

} // namespace entity_signal_payloads_test

using entity_signal_payloads_test::EntitySignalPayloads;
using entity_signal_payloads_test::readPushed;

TEST_F(EntitySignalPayloads, TypeKeyedMapsKeepEveryMember)
{
    const auto record = readPushed<remote::small::EntityIdsByType>(
        R"({"callback":{"params":{"Administrator":[1,2],"User":[],"Administrator":[3]},"signalName":"{t}"}})");
    EXPECT_EQ(record.signalName, QStringLiteral("{t}"));
    EXPECT_FALSE(record.typeInfo);
    const auto admin = db::stringToEntityType(QStringLiteral("Administrator"));
    EXPECT_EQ(record.params.size(), 3);
    EXPECT_EQ(record.params.value(admin), QList<int>{3});
    EXPECT_EQ(record.params.count(admin), 2);
}

TEST_F(EntitySignalPayloads, PairPayloadsReadTheirChangeAndList)
{
    const auto relations = readPushed<remote::small::RelationsPayload>(
        R"({"callback":{"signalName":"{t}","params":{"second":[],"first":"Linked|Unlinked"},"typeInfo":"x"}})");
    EXPECT_EQ(relations.params.first, common::RelationChange::Any);
    EXPECT_TRUE(relations.params.second.isEmpty());
    EXPECT_EQ(relations.typeInfo.value_or(QString()), QStringLiteral("x"));

    const auto entities = readPushed<remote::small::EntitiesPayload>(
        R"({"callback":{"signalName":"{t}","params":{"first":"Removed","second":[{"polymorphic_id":0}]}}})");
    EXPECT_EQ(entities.params.first, common::EntityChange::Removed);
    ASSERT_EQ(entities.params.second.size(), 1);
    EXPECT_EQ(entities.params.second.first(), nullptr);
}

TEST_F(EntitySignalPayloads, MalformedPayloadsThrow)
{
    const char* broken[] = {
        R"({"callback":{"signalName":"{t}","params":{"Administrator":[1,"x"]}}})",
        R"({"callback":{"signalName":"{t}","params":{"Administrator":{}}}})",
        R"({"signal":{"signalName":"{t}","params":{}}})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(readPushed<remote::small::EntityIdsByType>(text));
    }
    EXPECT_ANY_THROW(readPushed<remote::small::EntitiesPayload>(
        R"({"callback":{"signalName":"{t}","params":{"first":"Removed","second":[{"polymorphic_id":2147483649,"polymorphic_name":"NoSuchClass","ptr_wrapper":{"id":2147483649,"data":{}}}]}}})"));
}
