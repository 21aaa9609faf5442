#include "tests/serialization/SerializationTestSupport.h"
#include "tests/support/CatalogueKeys.h"

#include "libs/entity/ComplexTypes.h"
#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace orvane;
using namespace orvane::test::catalogue;

namespace catalogue_tests {

class TypeCatalogue : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }
};

template<class Registry>
bool catalogueInAllMaps(const std::string& key)
{
    return Registry::serializers.count(key) && Registry::deserializers.count(key) && Registry::qserializers.count(key)
           && Registry::qdeserializers.count(key);
}

template<class Registry>
bool catalogueInAnyMap(const std::string& key)
{
    return Registry::serializers.count(key) || Registry::deserializers.count(key) || Registry::qserializers.count(key)
           || Registry::qdeserializers.count(key);
}

} // namespace catalogue_tests

using namespace catalogue_tests;

TEST_F(TypeCatalogue, CountsOfTheCatalogue)
{
    EXPECT_EQ(withPrefix("orvane::common::", commonRecords).size(), 81u);
    EXPECT_EQ(allEnumKeys().size(), 58u);
    EXPECT_EQ(withPrefix("orvane::db::", dbRecordKeys).size(), 116u);
    EXPECT_EQ(allRecordKeys().size(), 197u);
    EXPECT_EQ(otherUnits.size(), 8u);
    for (const auto& key : otherUnits)
        EXPECT_TRUE(allRecordKeys().count(key) || allEnumKeys().count(key)) << key;
}

// This library's registration files every catalogue key except those of the units that use them
// (FilterEntityChanges is filed here too), and nothing else.
TEST_F(TypeCatalogue, RegistrationFilesTheCatalogueRowsOfThisLibrary)
{
    std::set<std::string> records;
    for (const auto& key : allRecordKeys()) {
        if (!otherUnits.count(key))
            records.insert(key);
    }
    std::set<std::string> enums;
    for (const auto& key : allEnumKeys()) {
        if (!otherUnits.count(key))
            enums.insert(key);
    }
    EXPECT_TRUE(records.count(filterEntityChanges));
    EXPECT_EQ(records.size() + enums.size(), 247u);
    EXPECT_EQ(registeredKeys<sqnd::serialization::DTOSerializers>(), records);
    EXPECT_EQ(registeredKeys<sqnd::serialization::EnumSerializers>(), enums);
}

TEST_F(TypeCatalogue, KeysAreExactAndInOneRegistryOnly)
{
    using Records = sqnd::serialization::DTOSerializers;
    using Enums = sqnd::serialization::EnumSerializers;
    EXPECT_TRUE(catalogueInAllMaps<Records>("orvane::db::SavedPage"));
    EXPECT_FALSE(catalogueInAnyMap<Enums>("orvane::db::SavedPage"));
    EXPECT_TRUE(catalogueInAllMaps<Enums>("orvane::common::ReportTypes"));
    for (const char* key : {"orvane::common::reporttypes", "common::ReportTypes", "ReportTypes", "orvane::ReportTypes"})
        EXPECT_FALSE(catalogueInAnyMap<Records>(key) || catalogueInAnyMap<Enums>(key)) << key;
    // The entity library's enumerations in the catalogue are records, never enumerations.
    for (const char* key : {"orvane::db::Categories", "orvane::db::TimeWithUnit::Unit", "orvane::db::Product::Status"}) {
        EXPECT_TRUE(catalogueInAllMaps<Records>(key)) << key;
        EXPECT_FALSE(catalogueInAnyMap<Enums>(key)) << key;
    }
    EXPECT_TRUE(catalogueInAllMaps<Records>("orvane::db::SavedComponent::TablesScroll"));
    EXPECT_FALSE(catalogueInAnyMap<Records>("orvane::db::SavedComponent::Tables::Scroll"));
}

// Versioned types are types of their own, each with its own functions.
TEST_F(TypeCatalogue, VersionedTypesAreSeparate)
{
    db::TimeWithUnit plain;
    plain.frequency_ = 2;
    plain.unit_ = static_cast<db::TimeWithUnit::Unit>(3);
    db::TimeWithUnit_v0 old;
    old.frequency_ = 2;
    old.measure_ = static_cast<db::TimeWithUnit_v0::Measure>(3);
    const auto write = [](const std::string& key, const QVariant& value) {
        return test::writeJson([&](cereal::JSONOutputArchive& ar) {
            sqnd::serialization::DTOSerializers::qserializers.at(key)(ar, value, std::string("v"));
        });
    };
    EXPECT_EQ(write("orvane::db::TimeWithUnit", QVariant::fromValue(plain)), R"({"v":{"frequency":2,"unit":3}})");
    EXPECT_EQ(write("orvane::db::TimeWithUnit_v0", QVariant::fromValue(old)), R"({"v":{"frequency":2,"measure":3}})");
    // A variant holding an entity enumeration carries its number as text.
    EXPECT_EQ(write("orvane::db::TimeWithUnit::Unit", QVariant::fromValue(plain.unit_)), R"({"v":"3"})");
    EXPECT_EQ(write("orvane::db::TimeWithUnit_v0::Measure", QVariant::fromValue(old.measure_)), R"({"v":"3"})");
}
