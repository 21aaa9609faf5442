#include "tests/serialization/RecordTestSupport.h"

#include "serialization/registry/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::test;

namespace record_table_tests {

class RecordTable : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { setUpSerializationTypes(); }

    static std::vector<std::string> nonOptionalNames(const RecordRow& row)
    {
        std::vector<std::string> names;
        for (const RecordFieldRow& field : row.fields) {
            if (!field.optional)
                names.push_back(field.name);
        }
        return names;
    }

    static std::string withoutOptionalMembers(const RecordRow& row, const std::string& object)
    {
        RecordMembers kept;
        for (const auto& member : splitMembers(object)) {
            bool optional = false;
            for (const RecordFieldRow& field : row.fields)
                optional = optional || (member.first == field.name && field.optional);
            if (!optional)
                kept.push_back(member);
        }
        return joinMembers(kept);
    }
};

} // namespace record_table_tests

using record_table_tests::RecordTable;

TEST_F(RecordTable, HoldsARowForEveryCatalogueRecord)
{
    std::set<std::string> catalogue;
#define ORVANE_TEST_RECORD_NAME(Name) catalogue.insert(#Name);
    ORVANE_COMMON_RECORD_TYPES(ORVANE_TEST_RECORD_NAME)
#undef ORVANE_TEST_RECORD_NAME
    std::set<std::string> rows;
    std::size_t fields = 0;
    for (const RecordRow& row : recordRows()) {
        EXPECT_TRUE(rows.insert(row.type).second) << row.type;
        fields += row.fields.size();
    }
    EXPECT_EQ(rows, catalogue);
    EXPECT_EQ(rows.size(), 76u);
    EXPECT_EQ(fields, 522u); // 519 of the records of the worktime, planner, device and login data, 3 of the filter changes
}

// A default record writes exactly its non-optional members, in table order; "{}" changes nothing.
TEST_F(RecordTable, DefaultRecordWritesItsMembersInTableOrder)
{
    for (const RecordRow& row : recordRows()) {
        SCOPED_TRACE(row.type);
        RecordObject record(row.type);
        const std::string written = record.write();
        EXPECT_EQ(memberNames(written), nonOptionalNames(row)) << written;

        record.read("{}");
        EXPECT_EQ(record.write(), written);
        EXPECT_EQ(writeVariant(record.key(), readVariant(record.key(), "{}")), written);
    }
}

// Every member read from its sample is written back byte for byte, through the JSON functions
// and through the variant functions of the registry.
TEST_F(RecordTable, FilledRecordRoundTripsUnchanged)
{
    for (const RecordRow& row : recordRows()) {
        SCOPED_TRACE(row.type);
        const std::string filled = filledObject(row.type);
        RecordObject record(row.type);
        record.read(filled);
        EXPECT_EQ(record.write(), filled);

        const QVariant variant = readVariant(record.key(), filled);
        EXPECT_EQ(variant.userType(), record.typeId());
        EXPECT_STREQ(variant.typeName(), record.key().c_str());
        EXPECT_EQ(writeVariant(record.key(), variant), filled);
    }
}

// Absent members keep what the record held, except optional ones, which reading empties.
TEST_F(RecordTable, AbsentMembersKeepTheirValuesButOptionalOnesEmpty)
{
    for (const RecordRow& row : recordRows()) {
        SCOPED_TRACE(row.type);
        const std::string filled = filledObject(row.type);
        RecordObject record(row.type);
        record.read(filled);
        record.read("{}");
        EXPECT_EQ(record.write(), withoutOptionalMembers(row, filled));
    }
}

// Members the table does not name are passed over at any place and of any shape, also a
// member's name with its trailing underscore, and members arrive in any order.
TEST_F(RecordTable, UnknownMembersAreSkipped)
{
    for (const RecordRow& row : recordRows()) {
        SCOPED_TRACE(row.type);
        const std::string filled = filledObject(row.type);
        RecordObject defaults(row.type);
        const RecordMembers defaultMembers = splitMembers(defaults.write());

        RecordMembers noisy = {{"unknownFirst", R"({"a":[1,{"b":null}],"c":"d"})"}};
        const RecordMembers members = splitMembers(filled);
        for (auto it = members.rbegin(); it != members.rend(); ++it) { // reversed order
            noisy.push_back(*it);
            for (const auto& defaultMember : defaultMembers) {
                if (defaultMember.first == it->first)
                    noisy.emplace_back(it->first + "_", defaultMember.second);
            }
            noisy.emplace_back("x" + it->first, "[[],{}]");
        }
        RecordObject record(row.type);
        record.read(joinMembers(noisy));
        const RecordMembers written = splitMembers(record.write());
        using MemberSet = std::set<std::pair<std::string, std::string>>;
        EXPECT_EQ(MemberSet(written.begin(), written.end()), MemberSet(members.begin(), members.end()));
    }
}

TEST_F(RecordTable, RegistryFilesEveryRecordUnderItsFullName)
{
    for (const RecordRow& row : recordRows()) {
        const std::string key = std::string("orvane::common::") + row.type;
        EXPECT_EQ(sqnd::serialization::DTOSerializers::serializers.count(key), 1u) << key;
        EXPECT_EQ(sqnd::serialization::DTOSerializers::deserializers.count(key), 1u) << key;
        EXPECT_EQ(sqnd::serialization::DTOSerializers::qserializers.count(key), 1u) << key;
        EXPECT_EQ(sqnd::serialization::DTOSerializers::qdeserializers.count(key), 1u) << key;
        EXPECT_STREQ(QMetaType::typeName(QMetaType::type(key.c_str())), key.c_str());
    }
}

// Entity enumerations travel as numbers: no record member holding one writes a text, neither at
// its default nor with a value.
TEST_F(RecordTable, EntityEnumerationMembersAreNumbers)
{
    int members = 0;
    for (const RecordRow& row : recordRows()) {
        RecordObject record(row.type);
        const RecordMembers written = splitMembers(record.write());
        for (const RecordFieldRow& field : row.fields) {
            const std::string sample = field.sample;
            if (sample.find('%') == std::string::npos)
                continue;
            ++members;
            for (const auto& member : written) {
                if (member.first == field.name)
                    EXPECT_EQ(member.second.find('"'), std::string::npos) << row.type << " " << member.second;
            }
            EXPECT_EQ(expandSample(sample).find('"'), std::string::npos) << row.type << " " << field.name;
        }
    }
    EXPECT_EQ(members, 13);
}
