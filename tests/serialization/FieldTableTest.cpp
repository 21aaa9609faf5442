#include "tests/serialization/SerializationTestSupport.h"

#include "libs/common/DeviceEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>

#include <gtest/gtest.h>

#include <experimental/optional>

using namespace orvane;
using namespace orvane::serialization;
using orvane::test::readJson;
using orvane::test::thrownMessage;
using orvane::test::writeJson;

namespace {

struct FieldTableTestItem
{
    int index_ = 0;
    QString label_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        runFieldTable(ar, {ORVANE_FIELD(Archive, index_), ORVANE_FIELD(Archive, label_)});
    }
    bool operator==(const FieldTableTestItem& o) const { return index_ == o.index_ && label_ == o.label_; }
};

struct FieldTableTestRecord
{
    int count_ = 0;
    unsigned short sequence_ = 0;
    std::experimental::optional<int> balance_;
    std::experimental::optional<FieldTableTestItem> extra_;
    common::SMTPSSLTolerance tolerance_ = common::SMTPSSLTolerance::Strict;
    db::UserGender gender_ = static_cast<db::UserGender>(0);
    FieldTableTestItem item_;
    QList<FieldTableTestItem> items_;
    QMap<int, FieldTableTestItem> byId_;
    QVariantMap metaData_;
    QString validTo; // declared without an underscore: travels under its full name

    template<class Archive>
    void serialize(Archive& ar)
    {
        runFieldTable(ar, {ORVANE_FIELD(Archive, count_), ORVANE_FIELD(Archive, sequence_), ORVANE_FIELD(Archive, balance_),
                           ORVANE_FIELD(Archive, extra_), ORVANE_FIELD(Archive, tolerance_), ORVANE_FIELD(Archive, gender_),
                           ORVANE_FIELD(Archive, item_), ORVANE_FIELD(Archive, items_), ORVANE_FIELD(Archive, byId_),
                           ORVANE_FIELD(Archive, metaData_), ORVANE_FIELD(Archive, validTo)});
    }
};

std::string writeRecord(FieldTableTestRecord record)
{
    return writeJson([&](cereal::JSONOutputArchive& ar) {
        ar.setNextName("r");
        writeValue(ar, record);
    });
}

FieldTableTestRecord readRecord(const std::string& object, FieldTableTestRecord record = {})
{
    readJson("{\"r\":" + object + "}", [&](cereal::JSONInputArchive& ar) {
        ar.setNextName("r");
        readValue(ar, record);
    });
    return record;
}

} // namespace

TEST(FieldTables, WriteEveryMemberInTableOrder)
{
    FieldTableTestRecord record;
    record.count_ = 3;
    record.sequence_ = 65535;
    record.balance_ = 0;
    record.tolerance_ = common::SMTPSSLTolerance::IgnoreAllErrors;
    record.gender_ = static_cast<db::UserGender>(2);
    record.item_ = {1, "one"};
    record.items_ = {{2, "two"}};
    record.byId_ = {{10, {3, "x"}}, {-2, {4, "y"}}};
    record.metaData_ = {{"k", QVariant(true)}};
    record.validTo = "v";
    EXPECT_EQ(writeRecord(record),
              R"({"r":{"count":3,"sequence":65535,"balance":0,"tolerance":"IgnoreAllErrors","gender":2,)"
              R"("item":{"index":1,"label":"one"},"items":[{"index":2,"label":"two"}],)"
              R"("byId":{"-2":{"index":4,"label":"y"},"10":{"index":3,"label":"x"}},)"
              R"("metaData":{"k":{"type":"bool","value":true}},"validTo":"v"}})");
    record.items_.clear();
    record.extra_ = FieldTableTestItem{5, ""};
    EXPECT_NE(writeRecord(record).find(R"("extra":{"index":5,"label":""},)"), std::string::npos);
    EXPECT_NE(writeRecord(record).find(R"("items":[],)"), std::string::npos);
}

TEST(FieldTables, ReadMembersInDocumentOrderSkippingUnknownOnes)
{
    FieldTableTestRecord before;
    before.count_ = 9;
    before.balance_ = 4;
    before.extra_ = FieldTableTestItem{1, "held"};
    before.tolerance_ = common::SMTPSSLTolerance::AllowSelfSigned;
    before.items_ = {{1, "a"}, {2, "b"}, {3, "c"}};

    const auto record = readRecord(
        R"({"validTo":"x","Count":1,"count_":2,"unknown":{"deep":[1,{"a":null}]},"tolerance":"strict",)"
        R"("items":[{"label":"n"},{"index":7}],"sequence":1,"count":5,"count":6,"item":[1,2],"gender":1})",
        before);
    EXPECT_EQ(record.validTo, "x");
    EXPECT_EQ(record.count_, 6);                    // the later of two occurrences; case and underscore matter
    EXPECT_FALSE(record.balance_);                  // absent optionals are emptied
    EXPECT_FALSE(record.extra_);
    EXPECT_EQ(record.tolerance_, common::SMTPSSLTolerance::AllowSelfSigned); // unknown name keeps the value
    EXPECT_EQ(record.items_, (QList<FieldTableTestItem>{{0, "n"}, {7, ""}})); // fresh elements
    EXPECT_EQ(record.sequence_, 1);
    EXPECT_EQ(record.gender_, static_cast<db::UserGender>(1));

    // {} leaves everything but the optionals; an array where the record stands reads nothing.
    EXPECT_EQ(readRecord("{}", before).count_, 9);
    EXPECT_EQ(readRecord("[1, 2]", before).count_, 9);
    const auto withOptionals = readRecord(R"({"balance":0,"extra":{"index":2}})");
    EXPECT_EQ(*withOptionals.balance_, 0);
    EXPECT_EQ(withOptionals.extra_->index_, 2);
}

TEST(FieldTables, FailuresStopTheReadAndKeepWhatWasRead)
{
    struct Case
    {
        const char* object;
        const char* message;
    };
    const Case cases[] = {
        {R"({"count":1,"balance":null})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {R"({"count":1,"sequence":-1})", "rapidjson internal assertion failure: data_.f.flags & kUintFlag"},
        {R"({"count":1,"sequence":65537})", "Value out of the 16-bit range: 65537"},
        {R"({"count":1,"item":"x"})", "rapidjson internal assertion failure: IsObject()"},
        {R"({"count":1,"items":{}})", "rapidjson internal assertion failure: IsArray()"},
        {R"({"count":1,"byId":{"one":{}}})", "Invalid map key: one"},
        {R"({"count":1,"gender":null})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {R"({"count":1,"gender":"Male"})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
    };
    for (const auto& c : cases) {
        FieldTableTestRecord record;
        EXPECT_EQ(thrownMessage([&] {
                      readJson(std::string("{\"r\":") + c.object + "}", [&](cereal::JSONInputArchive& ar) {
                          ar.setNextName("r");
                          readValue(ar, record);
                      });
                  }),
                  c.message)
            << c.object;
        EXPECT_EQ(record.count_, 1) << c.object;
    }
}

TEST(FieldTables, RunnersPassEveryStageInOrder)
{
    std::string calls;
    auto recorder = [&calls](auto&, const char* name, SerializationStage stage) {
        calls += std::string(name) + std::to_string(int(stage)) + " ";
    };
    FieldTable<cereal::JSONOutputArchive> output{{"a", recorder}, {"b", recorder}};
    writeJson([&](cereal::JSONOutputArchive& ar) { writeFieldTable(ar, output); });
    EXPECT_EQ(calls, "a0 b0 a1 b1 a2 b2 a3 b3 ");

    calls.clear();
    FieldTable<cereal::JSONInputArchive> input{
        {"a", [&calls](cereal::JSONInputArchive& ar, const char* name, SerializationStage stage) {
             calls += std::string(name) + std::to_string(int(stage)) + " ";
             if (stage == SerializationStage::Process) {
                 int value = 0;
                 ar.setNextName(name);
                 ar.loadValue(value);
             }
         }}};
    readJson(R"({"x":1,"a":2,"a":3})", [&](cereal::JSONInputArchive& ar) { readFieldTable(ar, input); });
    EXPECT_EQ(calls, "a0 a1 a1 a2 a3 ");

    calls.clear();
    readJson(R"({"x":1})", [&](cereal::JSONInputArchive& ar) { readFieldTable(ar, {}); });
    writeJson([&](cereal::JSONOutputArchive& ar) { writeFieldTable(ar, {}); });
    EXPECT_EQ(calls, "");
}
