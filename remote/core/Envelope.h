#pragma once

#include "serialization/values/FieldTable.h"

#include <QString>

namespace orvane::remote {

namespace envelope_detail {

// "code" must be present: a reply without it, "{}" or an array for example, says nothing about
// success and is refused as undecodable rather than taken for one.
template<class Archive>
void addStatusFields(serialization::FieldTable<Archive>& table, int& code, QString& message, bool& codeRead)
{
    using serialization::SerializationStage;
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        table.push_back({"code", [&code, &codeRead](Archive& ar, const char* name, SerializationStage stage) {
                             if (stage == SerializationStage::Prepare)
                                 codeRead = false;
                             if (stage == SerializationStage::Process) {
                                 ar.setNextName(name);
                                 ar.loadValue(code);
                                 codeRead = true;
                             }
                             if (stage == SerializationStage::PostProcess && !codeRead)
                                 throw cereal::Exception("JSON Parsing failed - provided NVP (code) not found");
                         }});
    } else {
        table.push_back({"code", serialization::outputField(code)});
    }
    table.push_back(serialization::makeField<Archive>("message", message));
}

} // namespace envelope_detail

// The decoded reply of one remote call: the server's status code (0 for success), its message
// and the result. Members are matched by name in any order; others are skipped.
template<class T>
struct Envelope
{
    int code = 0;
    QString message;
    T data{};

    template<class Archive>
    void serialize(Archive& ar)
    {
        bool codeRead = false;
        serialization::FieldTable<Archive> table;
        envelope_detail::addStatusFields(table, code, message, codeRead);
        table.push_back(serialization::makeField<Archive>("data", data));
        serialization::runFieldTable(ar, table);
    }
};

// The reply of a method without a result: a "data" member is skipped like any other.
template<>
struct Envelope<void>
{
    int code = 0;
    QString message;

    template<class Archive>
    void serialize(Archive& ar)
    {
        bool codeRead = false;
        serialization::FieldTable<Archive> table;
        envelope_detail::addStatusFields(table, code, message, codeRead);
        serialization::runFieldTable(ar, table);
    }
};

template<class T>
using ReplyEnvelope = Envelope<T>;

} // namespace orvane::remote
