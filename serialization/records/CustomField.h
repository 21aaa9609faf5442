#pragma once

#include "serialization/values/FieldTable.h"

// A field whose JSON form no generic value kind gives: `save` writes the member's value under the
// pending name, `load` reads the value at the pending name and returns it. Like the plain kind it
// acts at stage 1 only, and the member takes the value only after a complete read.
namespace orvane::serialization {

template<class Archive, class T, class Save, class Load>
FieldEntry<Archive> makeCustomField(const char* memberName, T& member, Save save, Load load)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        T* target = &member;
        return {wireName(memberName), [target, load](cereal::JSONInputArchive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    ar.setNextName(name);
                    *target = load(ar);
                }};
    } else {
        const T* source = &member;
        return {wireName(memberName), [source, save](cereal::JSONOutputArchive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    ar.setNextName(name);
                    save(ar, *source);
                }};
    }
}

} // namespace orvane::serialization

// One row of a record's field table with its own writer and reader.
#define ORVANE_CUSTOM_FIELD(Archive, member, save, load) \
    ::orvane::serialization::makeCustomField<Archive>(#member, member, save, load)
