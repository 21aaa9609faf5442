#pragma once

#include "libs/serialization/SerializableData.h"
#include "serialization/values/ValueIO.h"

#include <experimental/optional>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Field tables: a record travels as one JSON object, one member per field, each member written
// and read by a field function bound to one member of one record object. A record states its
// table once in a member template serialize(Archive&), built with ORVANE_FIELD rows.
namespace orvane::serialization {

using SerializationStage = sqnd::serialization::SerializableData::SerializationStage;

template<class Archive>
using FieldFunction = std::function<void(Archive&, const char*, SerializationStage)>;

template<class Archive>
struct FieldEntry
{
    std::string name; // wire name: the member's name without its one trailing underscore
    FieldFunction<Archive> function;
};

template<class Archive>
using FieldTable = std::vector<FieldEntry<Archive>>;

// Stage 0 for every entry; then every member of the object in document order, to the first entry
// of its name (stage 1) or skipped; then stages 2 and 3 for every entry (non-empty tables only).
void readFieldTable(cereal::JSONInputArchive& ar, const FieldTable<cereal::JSONInputArchive>& table);
// Stages 0 to 3, each over every entry in table order; members are written at stage 1.
void writeFieldTable(cereal::JSONOutputArchive& ar, const FieldTable<cereal::JSONOutputArchive>& table);

inline void runFieldTable(cereal::JSONInputArchive& ar, const FieldTable<cereal::JSONInputArchive>& table)
{
    readFieldTable(ar, table);
}
inline void runFieldTable(cereal::JSONOutputArchive& ar, const FieldTable<cereal::JSONOutputArchive>& table)
{
    writeFieldTable(ar, table);
}

std::string wireName(const char* memberName);

namespace field_detail {
template<class T>
struct IsOptional : std::false_type
{
};
template<class T>
struct IsOptional<std::experimental::optional<T>> : std::true_type
{
    using Value = T;
};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type
{
    using Value = T;
};
} // namespace field_detail

// The field function of one member: acts at stage 1 only; an optional member is emptied at
// stage 0 when reading and left out when empty on writing.
template<class T>
FieldFunction<cereal::JSONInputArchive> inputField(T& member)
{
    T* target = &member;
    return [target](cereal::JSONInputArchive& ar, const char* name, SerializationStage stage) {
        if constexpr (field_detail::IsOptional<T>::value) {
            if (stage == SerializationStage::Prepare)
                *target = T{};
            if (stage != SerializationStage::Process)
                return;
            typename field_detail::IsOptional<T>::Value value{};
            ar.setNextName(name);
            readValue(ar, value);
            *target = value;
        } else {
            if (stage != SerializationStage::Process)
                return;
            ar.setNextName(name);
            readValue(ar, *target);
        }
    };
}

template<class T>
FieldFunction<cereal::JSONOutputArchive> outputField(const T& member)
{
    const T* source = &member;
    return [source](cereal::JSONOutputArchive& ar, const char* name, SerializationStage stage) {
        if (stage != SerializationStage::Process)
            return;
        if constexpr (field_detail::IsOptional<T>::value) {
            if (!*source)
                return;
            ar.setNextName(name);
            writeValue(ar, **source);
        } else {
            ar.setNextName(name);
            writeValue(ar, *source);
        }
    };
}

template<class Archive, class T>
FieldEntry<Archive> makeField(const char* memberName, T& member)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>)
        return {wireName(memberName), inputField(member)};
    else
        return {wireName(memberName), outputField<T>(member)};
}

} // namespace orvane::serialization

// One row of a record's field table: ORVANE_FIELD(Archive, templateId_) travels as "templateId".
#define ORVANE_FIELD(Archive, member) ::orvane::serialization::makeField<Archive>(#member, member)
