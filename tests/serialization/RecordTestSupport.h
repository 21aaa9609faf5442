#pragma once

#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumNameTable.h"
#include "libs/entity/EntityEnums.h"
#include "tests/serialization/RecordTableRows.h"
#include "tests/serialization/SerializationTestSupport.h"

#include <QMetaType>
#include <QVariant>

#include <cctype>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {

using RecordMembers = std::vector<std::pair<std::string, std::string>>;

// The members of a compact JSON object as (name, value text) pairs, in document order.
inline RecordMembers splitMembers(const std::string& object)
{
    RecordMembers members;
    std::size_t i = 1; // past '{'
    while (i < object.size() && object[i] != '}') {
        const std::size_t nameEnd = object.find('"', i + 1);
        std::string name = object.substr(i + 1, nameEnd - i - 1);
        std::size_t start = nameEnd + 2; // past '":'
        std::size_t pos = start;
        int depth = 0;
        bool inString = false;
        for (; pos < object.size(); ++pos) {
            const char c = object[pos];
            if (inString) {
                if (c == '\\')
                    ++pos;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        members.emplace_back(name, object.substr(start, pos - start));
        i = object[pos] == ',' ? pos + 1 : pos;
    }
    return members;
}

inline std::string joinMembers(const RecordMembers& members)
{
    std::string text = "{";
    for (const auto& member : members) {
        if (text.size() > 1)
            text += ',';
        text += '"' + member.first + "\":" + member.second;
    }
    return text + "}";
}

inline std::vector<std::string> memberNames(const std::string& object)
{
    std::vector<std::string> names;
    for (const auto& member : splitMembers(object))
        names.push_back(member.first);
    return names;
}

inline const RecordRow& recordRow(const std::string& type)
{
    for (const RecordRow& row : recordRows()) {
        if (type == row.type)
            return row;
    }
    throw std::runtime_error("no record row for " + type);
}

// A data set with a token and nothing in it, behind a pointer of the exact type.
inline std::string dataSetSample()
{
    return R"({"polymorphic_id":1073741824,"ptr_wrapper":{"id":2147483649,"data":{"token":"{00000000-0000-0000-0000-000000000007}","entities":{},"relations":{}}}})";
}

inline std::string expandSample(const std::string& sample);

// The sample of every entity enumeration member: a value travels as its number.
inline const std::string entityEnumSample = "3";

// The object of a record whose every member holds its sample.
inline std::string filledObject(const std::string& type)
{
    RecordMembers members;
    for (const RecordFieldRow& field : recordRow(type).fields)
        members.emplace_back(field.name, expandSample(field.sample));
    return joinMembers(members);
}

inline std::string expandSample(const std::string& sample)
{
    std::string out;
    for (std::size_t i = 0; i < sample.size();) {
        const bool record = sample[i] == '@';
        const bool entityEnum = sample[i] == '%';
        if (!record && !entityEnum) {
            out += sample[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < sample.size() && (std::isalnum(static_cast<unsigned char>(sample[end])) || sample[end] == '@'))
            ++end;
        const std::string name = sample.substr(i + 1, end - i - 1);
        if (name == "@DataSet")
            out += dataSetSample();
        else if (record)
            out += filledObject(name);
        else
            out += entityEnumSample;
        i = end;
    }
    return out;
}

// A record of a registered type, made and destroyed through its meta-type.
class RecordObject
{
public:
    explicit RecordObject(const std::string& type)
        : m_key("orvane::common::" + type), m_typeId(QMetaType::type(m_key.c_str())),
          m_object(m_typeId ? QMetaType::create(m_typeId) : nullptr)
    {
        if (!m_object)
            throw std::runtime_error("no meta-type " + m_key);
    }
    ~RecordObject() { QMetaType::destroy(m_typeId, m_object); }
    RecordObject(const RecordObject&) = delete;
    RecordObject& operator=(const RecordObject&) = delete;

    // Through the registry's JSON writer and reader, as the member "r" of a document.
    std::string write() const
    {
        const std::string text = writeJson([&](cereal::JSONOutputArchive& ar) {
            sqnd::serialization::DTOSerializers::serializers.at(m_key)(ar, m_object, std::string("r"));
        });
        return text.substr(5, text.size() - 6); // {"r":…}
    }
    void read(const std::string& object)
    {
        readJson("{\"r\":" + object + "}", [&](cereal::JSONInputArchive& ar) {
            sqnd::serialization::DTOSerializers::deserializers.at(m_key)(ar, m_object, std::string("r"));
        });
    }
    int typeId() const { return m_typeId; }
    const std::string& key() const { return m_key; }

private:
    std::string m_key;
    int m_typeId;
    void* m_object;
};

// The same through the registry's variant reader and writer.
inline QVariant readVariant(const std::string& key, const std::string& object)
{
    QVariant variant;
    readJson("{\"r\":" + object + "}", [&](cereal::JSONInputArchive& ar) {
        sqnd::serialization::DTOSerializers::qdeserializers.at(key)(ar, variant, std::string("r"));
    });
    return variant;
}

inline std::string writeVariant(const std::string& key, const QVariant& variant)
{
    const std::string text = writeJson([&](cereal::JSONOutputArchive& ar) {
        sqnd::serialization::DTOSerializers::qserializers.at(key)(ar, variant, std::string("r"));
    });
    return text.substr(5, text.size() - 6);
}

} // namespace orvane::test
