#include "tests/serialization/SerializationTestSupport.h"

#include "libs/entity/ComplexTypes.h"
#include "libs/serialization/DTOSerializers.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <string>

using namespace orvane;
using orvane::test::readJson;
using orvane::test::thrownMessage;
using orvane::test::writeJson;

namespace entity_record_tests {

class EntityRecordFields : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }

    // Reads the object into a fresh value of the registered type and writes it back, both through
    // the registry's JSON functions.
    static std::string roundTrip(const std::string& key, const std::string& object)
    {
        const int type = QMetaType::type(key.c_str());
        void* value = QMetaType::create(type);
        std::string written;
        try {
            readJson("{\"r\":" + object + "}", [&](cereal::JSONInputArchive& ar) {
                sqnd::serialization::DTOSerializers::deserializers.at(key)(ar, value, std::string("r"));
            });
            written = writeJson([&](cereal::JSONOutputArchive& ar) {
                sqnd::serialization::DTOSerializers::serializers.at(key)(ar, value, std::string("r"));
            });
        } catch (...) {
            QMetaType::destroy(type, value);
            throw;
        }
        QMetaType::destroy(type, value);
        return written.substr(5, written.size() - 6);
    }
};

} // namespace entity_record_tests

using entity_record_tests::EntityRecordFields;

// Nested parts, lists, optional parts and entity enumerations (as numbers) come back unchanged.
TEST_F(EntityRecordFields, ComplexTypesRoundTrip)
{
    const char* const cases[][2] = {
        {"orvane::db::SavedPage", R"({"currentTab":1,"tabCount":2,"tabs":[{"tabIndex":1,"name":"a"},{"tabIndex":2}]})"},
        {"orvane::db::SavedComponent",
         R"({"tables":[{"scroll":{"vertical":40},"sort":[{"column":2,"order":1}],"specialIndexes":{"indexes":[3]}}],)"
         R"("layout":"AAE=","savedFilter":{"customFilter":{"dateSelection":{"from":"2024-01-01","to":"2024-01-31",)"
         R"("relative":0},"eventSyncPluginFilter":{"options":{},"worktimeColumns":{"columns":[5]}}}}})"},
        {"orvane::db::AssignmentRules",
         R"({"rules":[{"conditions":[{"opLogic":2,"values":[1]}],"ruleType":-1,"timeframe":7}]})"},
        {"orvane::db::CustomFieldValues",
         R"({"fieldValues":[{"fieldId":1,"boolValue":true},{"fieldId":2,"dateValue":"2024-05-06"},{"fieldId":3}]})"},
        {"orvane::db::WorktimeColumnArrayForCompany",
         R"({"data":[{"companyId":4,"columns":[{"columnType":1,"customHeader":"h","uniqueKey":"k",)"
         R"("associatedEntity":0,"auxiliaryData":{},"overrideValue":{"value":9}}]}]})"},
        {"orvane::db::Categories", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundTrip(c[0], c[1]), c[1]) << c[0];
}

TEST_F(EntityRecordFields, EntityEnumerationMembersAreNumbersOnly)
{
    EXPECT_EQ(thrownMessage([this] { roundTrip("orvane::db::TimeWithUnit", R"({"frequency":1,"unit":"Days"})"); }),
              "rapidjson internal assertion failure: data_.f.flags & kIntFlag");
    EXPECT_EQ(thrownMessage([this] { roundTrip("orvane::db::Product::Status", R"("Active")"); }),
              "rapidjson internal assertion failure: data_.f.flags & kIntFlag");
}
