#include "tests/serialization/SerializationTestSupport.h"

#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityEnums.h"
#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/EnumTextConverters.h"
#include "serialization/records/InitialClientData.h"
#include "serialization/values/VariantValues.h"

#include <QDate>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::serialization;
using orvane::test::readJson;
using orvane::test::thrownMessage;
using orvane::test::writeJson;

namespace variant_tests {

class TypedVariants : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }

    static std::string write(const QVariant& variant)
    {
        return writeJson([&](cereal::JSONOutputArchive& ar) {
            ar.setNextName("v");
            ar.startNode();
            saveVariant(ar, variant);
            ar.finishNode();
        });
    }

    // The variant read from the object of member "v"; `variant` starts as `start`.
    static QVariant read(const std::string& object, QVariant variant = QVariant(QStringLiteral("before")))
    {
        readJson("{\"v\":" + object + "}", [&](cereal::JSONInputArchive& ar) {
            ar.setNextName("v");
            ar.startNode();
            loadVariant(ar, variant);
            ar.finishNode();
        });
        return variant;
    }

    static QVariant roundTrip(const QVariant& variant)
    {
        const std::string text = write(variant);
        return read(text.substr(5, text.size() - 6), QVariant());
    }
};

} // namespace variant_tests

using namespace variant_tests;

TEST_F(TypedVariants, BuiltInTypesRoundTripWithTheirTypes)
{
    const QVariant values[] = {
        QVariant(true),
        QVariant(-7),
        QVariant(7u),
        QVariant(qlonglong(-9000000000LL)),
        QVariant(qulonglong(18000000000ULL)),
        QVariant(2.5),
        QVariant(QStringLiteral("text")),
        QVariant(QByteArray("\x01\x02", 2)),
        QVariant(QDate(2021, 3, 4)),
        QVariant(QTime(5, 6, 7, 8)),
        QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 8))),
        QVariant(QUuid::createUuid()),
        QVariant(QStringList{"a", ""}),
        QVariant(QVariantList{QVariant(1), QVariant(QStringLiteral("x")), QVariant()}),
        QVariant(QVariantMap{{"b", QVariant(1)}, {"a", QVariant(QDate(2020, 1, 2))}}),
        QVariant(QString()),
        QVariant(QVariant::Int),
        QVariant(),
    };
    for (const QVariant& value : values) {
        const QVariant back = roundTrip(value);
        EXPECT_EQ(back.userType(), value.userType()) << write(value);
        EXPECT_EQ(back, value) << write(value);
        EXPECT_EQ(back.isNull(), value.isNull()) << write(value);
    }
}

TEST_F(TypedVariants, WrittenForms)
{
    EXPECT_EQ(write(QVariant()), R"({"v":{"type":"","null":true}})");
    EXPECT_EQ(write(QVariant(QString())), R"({"v":{"type":"QString","null":true}})");
    EXPECT_EQ(write(QVariant(QStringLiteral(""))), R"({"v":{"type":"QString","value":""}})");
    EXPECT_EQ(write(QVariant(7)), R"({"v":{"type":"int","value":7}})");
    EXPECT_EQ(write(QVariant(QVariantList())), R"({"v":{"type":"QVariantList","value":[]}})");
    EXPECT_EQ(write(QVariant(QVariantMap{{"b", 1}, {"a", 2}})),
              R"({"v":{"type":"QVariantMap","value":{"a":{"type":"int","value":2},"b":{"type":"int","value":1}}}})");
    EXPECT_EQ(write(QVariant::fromValue(common::SMTPEncryptionType::TLS)),
              R"({"v":{"type":"orvane::common::SMTPEncryptionType","value":"TLS"}})");
    EXPECT_EQ(write(QVariant::fromValue(common::WorktimeDataFormat(9))),
              R"({"v":{"type":"orvane::common::WorktimeDataFormat","value":"None|Intervals|Balance"}})");
    EXPECT_EQ(write(QVariant::fromValue(common::InitialClientData{"<xml/>"})),
              R"({"v":{"type":"orvane::common::InitialClientData","value":{"latestSchemaXml":"<xml/>"}}})");
    EXPECT_EQ(write(QVariant::fromValue(static_cast<db::UserGender>(2))),
              R"({"v":{"type":"orvane::db::UserGender","value":"2"}})");
}

TEST_F(TypedVariants, ReadingRules)
{
    const QVariant before(QStringLiteral("before"));
    struct Case
    {
        const char* object;
        QVariant expected;
    };
    const Case cases[] = {
        {R"({"type":"double","value":7})", QVariant(7.0)},
        {R"({"value":1,"type":"int"})", before},            // nothing follows "type"
        {R"({"type":"int"})", before},
        {R"({"type":"int","other":1,"value":2})", before},  // "value" must follow "type"
        {R"({"type":"int","null":false})", QVariant(QVariant::Int)},
        {R"({"type":"","null":true})", QVariant()},
        {R"({"type":"NoSuchType","value":1})", before},
        {R"({"type":"orvane::common::SMTPSSLTolerance","value":"IgnoreAllErrors"})",
         QVariant::fromValue(common::SMTPSSLTolerance::IgnoreAllErrors)},
        {R"({"type":"orvane::common::ReportDebugLevel","value":"stepbystep"})",
         QVariant::fromValue(common::ReportDebugLevel::None)},  // the reader starts from 0
        {R"({"type":"orvane::common::WorktimeDataFormat","value":"None|Balance"})",
         QVariant::fromValue(common::WorktimeDataFormat::Balance)},
        {R"({"type":"orvane::db::UserGender","value":"1"})", QVariant::fromValue(static_cast<db::UserGender>(1))},
        {R"({"type":"orvane::db::DoorReaderRelationDirection","value":"-1"})",
         QVariant::fromValue(static_cast<db::DoorReaderRelationDirection>(-1))},
        {R"({"type":"orvane::common::InitialClientData","value":{"other":[1],"latestSchemaXml":"s"}})",
         QVariant::fromValue(common::InitialClientData{"s"})},
    };
    for (const auto& c : cases) {
        const QVariant value = read(c.object);
        EXPECT_EQ(value.userType(), c.expected.userType()) << c.object;
        EXPECT_EQ(value, c.expected) << c.object;
    }
    const QVariantMap twice = read(R"({"type":"QVariantMap","value":{"a":{"type":"int","value":1},"a":{"type":"int","value":2}}})").toMap();
    EXPECT_EQ((QMultiMap<QString, QVariant>(twice).values(QStringLiteral("a")).size()), 2);
    EXPECT_EQ(twice.value(QStringLiteral("a")), QVariant(2));
}

TEST_F(TypedVariants, Failures)
{
    qRegisterMetaType<db::EntityType>();
    const std::string notSupported = "Tried to deserialize QVariant with not supported type: ";
    struct Case
    {
        const char* object;
        std::string message;
    };
    const Case cases[] = {
        {R"({"value":1})", "JSON Parsing failed - provided NVP (type) not found"},
        {R"({"type":1,"value":1})", "rapidjson internal assertion failure: IsString()"},
        {R"({"type":"int","value":7.5})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {R"({"type":"QChar","value":"a"})", notSupported + "QChar"},
        {R"({"type":"QVariantList","value":{}})", "rapidjson internal assertion failure: IsArray()"},
        {R"({"type":"QVariantList","value":[1]})", "rapidjson internal assertion failure: IsObject()"},
        {R"({"type":"QVariantList","value":[[]]})", "JSON Parsing failed - provided NVP (type) not found"},
        {R"({"type":"QVariantMap","value":"x"})", "rapidjson internal assertion failure: IsObject()"},
        {R"({"type":"orvane::common::InitialClientData","value":"x"})", "rapidjson internal assertion failure: IsObject()"},
        {R"({"type":"orvane::common::ReportLevel","value":3})", "rapidjson internal assertion failure: IsString()"},
        // A registered meta-type that is neither a record, an enumeration nor a converted entity enumeration.
        {R"({"type":"orvane::db::EntityType","value":"x"})", notSupported + "orvane::db::EntityType"},
    };
    for (const auto& c : cases) {
        QVariant variant(QStringLiteral("before"));
        EXPECT_EQ(thrownMessage([&] { variant = read(c.object, variant); }), c.message) << c.object;
        EXPECT_EQ(variant, QVariant(QStringLiteral("before"))) << c.object;
    }
    EXPECT_EQ(thrownMessage([] { write(QVariant(QChar('a'))); }), "Tried to serialize QVariant with not supported type: QChar");
    EXPECT_EQ(thrownMessage([] { write(QVariant::fromValue(db::EntityType::Invalid)); }),
              "Tried to serialize QVariant with not supported type: orvane::db::EntityType");
}

TEST_F(TypedVariants, EntityEnumerationShortNames)
{
    for (const char* name : {"orvane::db::UserGender", "db::UserGender", "UserGender"})
        EXPECT_EQ(entityEnumShortName(QString::fromLatin1(name)), QStringLiteral("UserGender")) << name;
}

namespace variant_tests {

// Converts the value 5 of every enumeration to its text and back under its own key; the variant read
// back holds E, whatever it held before.
template<class E>
void expectRoundTrip(int key)
{
    const auto type = static_cast<db::EnumType>(key);
    const QString text = enumValueToString(type, QVariant::fromValue(static_cast<E>(5)));
    EXPECT_EQ(text, QStringLiteral("5")) << key;
    QVariant variant(QStringLiteral("was text"));
    enumValueFromString(type, variant, text);
    EXPECT_EQ(variant.userType(), qMetaTypeId<E>()) << key;
    EXPECT_EQ(variant.value<E>(), static_cast<E>(5)) << key;
}

void expectEveryRoundTrip()
{
#define VARIANT_TEST_ROUND_TRIP(Name, number) expectRoundTrip<db::Name>(number);
    ORVANE_DB_ENUM_TYPES(VARIANT_TEST_ROUND_TRIP)
#undef VARIANT_TEST_ROUND_TRIP
}

} // namespace variant_tests

TEST_F(TypedVariants, EnumerationTextConvertersServeEveryEntityEnumeration)
{
    variant_tests::expectEveryRoundTrip();
    EXPECT_EQ(enumTextConverterCount(), 159u);

    EXPECT_EQ(enumValueToString(db::EnumType::ACUAcuType, QVariant::fromValue(static_cast<db::ACUAcuType>(3))), "3");
    QVariant variant;
    enumValueFromString(static_cast<db::EnumType>(62), variant, QStringLiteral("-1"));
    EXPECT_EQ(variant.value<db::ACUAcuType>(), static_cast<db::ACUAcuType>(-1));
    EXPECT_EQ(thrownMessage([] { enumValueToString(db::EnumType::UserGender, QVariant(QDate(2020, 1, 1))); }),
              "Tried to serialize QVariant with not supported type: QDate");
    for (const char* text : {"Male", "", " 1", "1.5", "+1", "99999999999"}) {
        QVariant target;
        EXPECT_EQ(thrownMessage([&] { enumValueFromString(db::EnumType::UserGender, target, text); }),
                  std::string("Not a value of orvane::db::UserGender: ") + text);
        EXPECT_FALSE(target.isValid()) << text;
    }
    for (int key : {0, 9, 196, 0, 9, 196}) {
        QVariant target;
        EXPECT_EQ(thrownMessage([&] { enumValueFromString(static_cast<db::EnumType>(key), target, "1"); }),
                  "Tried to deserialize QVariant with not supported type: " + std::to_string(key));
        EXPECT_FALSE(hasEnumTextConverter(static_cast<db::EnumType>(key)));
    }
    EXPECT_EQ(enumTextConverterCount(), 159u);
}

// Threads that make the first conversions of the process together all find the full tables.
TEST_F(TypedVariants, EnumerationTextConvertersFillOnceUnderConcurrentFirstUse)
{
    constexpr int threadCount = 8;
    std::atomic<int> ready{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < threadCount) {
            }
            try {
#define VARIANT_TEST_CONVERT(Name, number)                                                                    \
    {                                                                                                      \
        QVariant value;                                                                                    \
        enumValueFromString(static_cast<db::EnumType>(number), value,                                      \
                            enumValueToString(static_cast<db::EnumType>(number),                           \
                                              QVariant::fromValue(static_cast<db::Name>(number))));        \
        if (value.value<db::Name>() != static_cast<db::Name>(number))                                      \
            ++failures;                                                                                    \
    }
                ORVANE_DB_ENUM_TYPES(VARIANT_TEST_CONVERT)
#undef VARIANT_TEST_CONVERT
            } catch (const std::exception&) {
                ++failures;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(enumTextConverterCount(), 159u);
}
