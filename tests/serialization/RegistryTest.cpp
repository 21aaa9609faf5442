#include "tests/serialization/SerializationTestSupport.h"

#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/entity/ComplexTypes.h"
#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/TypeCatalogue.h"
#include "serialization/records/InitialClientData.h"
#include "serialization/values/VariantValues.h"

#include <QMetaType>
#include <QVariant>

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::serialization;
using sqnd::serialization::DTOSerializers;
using sqnd::serialization::EnumSerializers;
using orvane::test::readJson;
using orvane::test::thrownMessage;
using orvane::test::writeJson;

namespace registry_tests {

template<class SerializerRegistry>
std::set<std::string> keysOf()
{
    std::set<std::string> keys;
    for (const auto& entry : SerializerRegistry::serializers)
        keys.insert(entry.first);
    return keys;
}

template<class SerializerRegistry>
bool inAllMaps(const std::string& key)
{
    return SerializerRegistry::serializers.count(key) && SerializerRegistry::deserializers.count(key) && SerializerRegistry::qserializers.count(key)
           && SerializerRegistry::qdeserializers.count(key);
}

template<class SerializerRegistry>
bool inAnyMap(const std::string& key)
{
    return SerializerRegistry::serializers.count(key) || SerializerRegistry::deserializers.count(key) || SerializerRegistry::qserializers.count(key)
           || SerializerRegistry::qdeserializers.count(key);
}

// A value of each type with something other than its default in it.
template<class T>
T sample()
{
    if constexpr (std::is_enum_v<T>) {
        const auto& rows = sqnd::serialization::EnumNames<T>::rows;
        return static_cast<T>(std::end(rows)[-1].value);
    } else {
        return T{"<schema/>"};
    }
}

class SerializerRegistry : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }

    // Writes the value through the registry's JSON writer and reads it back through its reader,
    // then the same through the variant writer and reader.
    template<class T, class R>
    static void roundTrip(const std::string& key)
    {
        SCOPED_TRACE(key);
        const T value = sample<T>();
        const std::string text = writeJson([&](cereal::JSONOutputArchive& ar) { R::serializers.at(key)(ar, &value, std::string("x")); });
        T back{};
        readJson(text, [&](cereal::JSONInputArchive& ar) { R::deserializers.at(key)(ar, &back, std::string("x")); });
        EXPECT_EQ(back, value) << text;

        const QVariant variant = QVariant::fromValue(value);
        EXPECT_EQ(variant.typeName(), key);
        const std::string variantText = writeJson([&](cereal::JSONOutputArchive& ar) {
            ar.startNode();
            saveVariant(ar, variant);
            ar.finishNode();
        });
        QVariant read;
        readJson(variantText, [&](cereal::JSONInputArchive& ar) {
            ar.startNode();
            loadVariant(ar, read);
            ar.finishNode();
        });
        EXPECT_EQ(read.userType(), variant.userType()) << variantText;
        EXPECT_EQ(read, variant) << variantText;
    }
};

} // namespace registry_tests

using namespace registry_tests;

// Registration is explicit: after it, the registries hold exactly the catalogue's rows.
TEST_F(SerializerRegistry, HoldsEveryCatalogueRowInAllFourMapsOfOneRegistry)
{
    std::set<std::string> records;
    std::set<std::string> enums;
#define ORVANE_TEST_RECORD_KEY(Name) records.insert("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES(ORVANE_TEST_RECORD_KEY)
#undef ORVANE_TEST_RECORD_KEY
#define ORVANE_TEST_ENTITY_KEY(Name, ...) records.insert("orvane::db::" #Name);
    ORVANE_DB_COMPLEX_RECORDS(ORVANE_TEST_ENTITY_KEY)
    ORVANE_DB_COMPLEX_ENUMS(ORVANE_TEST_ENTITY_KEY)
#undef ORVANE_TEST_ENTITY_KEY
#define ORVANE_TEST_ENUM_KEY(Name) enums.insert("orvane::common::" #Name);
    ORVANE_COMMON_ENUM_TYPES(ORVANE_TEST_ENUM_KEY)
#undef ORVANE_TEST_ENUM_KEY
    EXPECT_EQ(enums.size(), 55u);
    EXPECT_EQ(keysOf<DTOSerializers>(), records);
    EXPECT_EQ(keysOf<EnumSerializers>(), enums);
    for (const auto& key : records) {
        EXPECT_TRUE(inAllMaps<DTOSerializers>(key)) << key;
        EXPECT_FALSE(inAnyMap<EnumSerializers>(key)) << key;
        EXPECT_EQ(QMetaType::type(key.c_str()) >= QMetaType::User, true) << key;
    }
    for (const auto& key : enums) {
        EXPECT_TRUE(inAllMaps<EnumSerializers>(key)) << key;
        EXPECT_FALSE(inAnyMap<DTOSerializers>(key)) << key;
        EXPECT_STREQ(QMetaType::typeName(QMetaType::type(key.c_str())), key.c_str());
    }
    for (const char* name : {"ReportTypes", "common::ReportTypes", "orvane::common::reporttypes", "orvane::common::ReportTypes "})
        EXPECT_FALSE(inAnyMap<EnumSerializers>(name) || inAnyMap<DTOSerializers>(name)) << name;

    // Registering again replaces the entries and adds none.
    registerSerializationTypes();
    EXPECT_EQ(keysOf<DTOSerializers>(), records);
    EXPECT_EQ(EnumSerializers::qdeserializers.size(), 55u);
}

TEST_F(SerializerRegistry, EveryRegisteredTypeRoundTripsThroughJsonAndVariants)
{
    // Every other record is walked by the record table test.
    roundTrip<common::InitialClientData, DTOSerializers>("orvane::common::InitialClientData");
#define ORVANE_TEST_ENUM_TRIP(Name) roundTrip<common::Name, EnumSerializers>("orvane::common::" #Name);
    ORVANE_COMMON_ENUM_TYPES(ORVANE_TEST_ENUM_TRIP)
#undef ORVANE_TEST_ENUM_TRIP
}

TEST_F(SerializerRegistry, RecordFunctionsFollowTheArchiveNaming)
{
    const auto& write = DTOSerializers::serializers.at("orvane::common::InitialClientData");
    const auto& read = DTOSerializers::deserializers.at("orvane::common::InitialClientData");
    const common::InitialClientData a{"a"};
    const common::InitialClientData b{"b"};
    EXPECT_EQ(writeJson([&](cereal::JSONOutputArchive& ar) {
                  write(ar, &a, {});
                  write(ar, &b, {});
                  ar.setNextName("list");
                  ar.startNode();
                  ar.makeArray();
                  write(ar, &a, {});
                  ar.finishNode();
              }),
              R"({"value0":{"latestSchemaXml":"a"},"value1":{"latestSchemaXml":"b"},"list":[{"latestSchemaXml":"a"}]})");

    struct Case
    {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"other":{}})", "JSON Parsing failed - provided NVP (value) not found"},
        {R"({"value":"text"})", "rapidjson internal assertion failure: IsObject()"},
        {R"({"value":5})", "rapidjson internal assertion failure: IsObject()"},
    };
    for (const auto& c : cases) {
        QVariant variant(42);
        EXPECT_EQ(thrownMessage([&] {
                      readJson(c.json, [&](cereal::JSONInputArchive& ar) {
                          DTOSerializers::qdeserializers.at("orvane::common::InitialClientData")(ar, variant, std::string("value"));
                      });
                  }),
                  c.message)
            << c.json;
        EXPECT_EQ(variant, QVariant(42)) << c.json;
    }

    // After a named read, an unnamed read takes the member that follows.
    common::InitialClientData first;
    common::InitialClientData second;
    readJson(R"({"a":{"latestSchemaXml":"1"},"b":{"latestSchemaXml":"2"}})", [&](cereal::JSONInputArchive& ar) {
        read(ar, &first, std::string("a"));
        read(ar, &second, {});
    });
    EXPECT_EQ(first.latestSchemaXml_, "1");
    EXPECT_EQ(second.latestSchemaXml_, "2");

    // "{}" gives a default record; a variant that held a string now holds the record.
    QVariant variant(QStringLiteral("text"));
    readJson(R"({"value":{}})", [&](cereal::JSONInputArchive& ar) {
        DTOSerializers::qdeserializers.at("orvane::common::InitialClientData")(ar, variant, std::string("value"));
    });
    EXPECT_EQ(variant.userType(), qMetaTypeId<common::InitialClientData>());
    EXPECT_EQ(variant.value<common::InitialClientData>(), common::InitialClientData{});
}

TEST_F(SerializerRegistry, VariantWritersRefuseValuesOfAnotherType)
{
    for (const QVariant& variant : {QVariant(), QVariant(3), QVariant(QStringLiteral("x"))}) {
        const auto writeAs = [&](const auto& registry, const char* key) {
            return thrownMessage([&] {
                writeJson([&](cereal::JSONOutputArchive& ar) { registry.at(key)(ar, variant, std::string("value")); });
            });
        };
        const std::string expected = std::string("Tried to serialize QVariant with not supported type: ")
                                     + (variant.typeName() ? variant.typeName() : "");
        EXPECT_EQ(writeAs(DTOSerializers::qserializers, "orvane::common::InitialClientData"), expected);
        if (variant.userType() != QMetaType::Int) {
            EXPECT_EQ(writeAs(EnumSerializers::qserializers, "orvane::common::SMTPEncryptionType"), expected);
        }
    }
    // An integer converts to the enumeration it numbers.
    EXPECT_EQ(writeJson([](cereal::JSONOutputArchive& ar) {
                  EnumSerializers::qserializers.at("orvane::common::SMTPEncryptionType")(ar, QVariant(2), std::string("value"));
              }),
              R"({"value":"TLS"})");
}
