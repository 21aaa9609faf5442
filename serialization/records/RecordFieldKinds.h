#pragma once

#include "libs/common/DataSet.h"
#include "libs/common/RelationWithKeys.h"
#include "serialization/values/DataSetSerialization.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>
#include <QtGlobal>

#include <experimental/optional>
#include <memory>
#include <string>
#include <type_traits>

// Field kinds of the monitor and mobile records that no generic value kind covers: entities held
// by value, a data set in its own (direct) form, relation lists and small numbers that must fit.
namespace orvane::serialization {

namespace record_field_detail {
template<class T>
struct Optional : std::false_type
{
    using Value = T;
};
template<class T>
struct Optional<std::experimental::optional<T>> : std::true_type
{
    using Value = T;
};
} // namespace record_field_detail

// An entity (or an optional one) held by value: the entity's own object {"id", "fields"}.
template<class Archive, class T>
FieldEntry<Archive> entityValueField(const char* memberName, T& member)
{
    using Traits = record_field_detail::Optional<T>;
    using Entity = typename Traits::Value;
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if constexpr (Traits::value) {
                        if (stage == SerializationStage::Prepare)
                            member = std::experimental::nullopt;
                    }
                    if (stage != SerializationStage::Process)
                        return;
                    Entity entity;
                    ar.setNextName(name);
                    ar.startNode();
                    loadEntityMembers(ar, entity);
                    ar.finishNode();
                    member = entity;
                }};
    } else {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    const Entity* entity = nullptr;
                    if constexpr (Traits::value)
                        entity = member ? &*member : nullptr;
                    else
                        entity = &member;
                    if (!entity)
                        return;
                    ar.setNextName(name);
                    ar.startNode();
                    saveEntityMembers(ar, *entity);
                    ar.finishNode();
                }};
    }
}

// A data set in its own form ("token", "entities", "relations"), not behind a pointer: a member
// that is present replaces the pointer with a fresh set, an absent one leaves it as it was.
template<class Archive>
FieldEntry<Archive> directDataSetField(const char* memberName, std::shared_ptr<common::DataSet>& member)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    auto dataSet = std::make_shared<common::DataSet>();
                    ar.setNextName(name);
                    ar.startNode();
                    loadDataSet(ar, *dataSet);
                    ar.finishNode();
                    member = dataSet;
                }};
    } else {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process || !member)
                        return;
                    ar.setNextName(name);
                    ar.startNode();
                    saveDataSet(ar, *member);
                    ar.finishNode();
                }};
    }
}

// An array of relation records {"rel", "fId", "sId"[, "oldRel"]}, read into a fresh list.
template<class Archive>
FieldEntry<Archive> relationListField(const char* memberName, QList<common::RelationWithKeys>& member)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    ar.setNextName(name);
                    ar.startNode();
                    cereal::size_type size = 0;
                    ar.loadSize(size);
                    QList<common::RelationWithKeys> list;
                    for (cereal::size_type i = 0; i < size; ++i) {
                        common::RelationWithKeys relation;
                        ar.startNode();
                        relation.load(ar);
                        ar.finishNode();
                        list.append(relation);
                    }
                    ar.finishNode();
                    member = list;
                }};
    } else {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    ar.setNextName(name);
                    ar.startNode();
                    ar.makeArray();
                    for (const common::RelationWithKeys& relation : member) {
                        ar.startNode();
                        relation.save(ar);
                        ar.finishNode();
                    }
                    ar.finishNode();
                }};
    }
}

// Into the entered object: one member per entry, named by the integer key in decimal, each the
// entity's own object. A name that is no number makes the document undecodable.
template<class T>
QMap<int, T> loadIntKeyedEntities(cereal::JSONInputArchive& ar)
{
    QMap<int, T> map;
    while (const char* member = ar.getNodeName()) {
        const int key = mapKeyFromName(std::string(member), static_cast<int*>(nullptr));
        T entity;
        ar.startNode();
        loadEntityMembers(ar, entity);
        ar.finishNode();
        map.insert(key, entity);
    }
    return map;
}

template<class T>
void saveIntKeyedEntities(cereal::JSONOutputArchive& ar, const QMap<int, T>& map)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const std::string name = mapKeyToName(it.key());
        ar.setNextName(name.c_str());
        ar.startNode();
        saveEntityMembers(ar, it.value());
        ar.finishNode();
    }
}

// A map of entities by integer id, in the form above.
template<class Archive, class T>
FieldEntry<Archive> intKeyedEntitiesField(const char* memberName, QMap<int, T>& member)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    ar.setNextName(name);
                    ar.startNode();
                    QMap<int, T> map = loadIntKeyedEntities<T>(ar);
                    ar.finishNode();
                    member = map;
                }};
    } else {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process)
                        return;
                    ar.setNextName(name);
                    ar.startNode();
                    saveIntKeyedEntities(ar, member);
                    ar.finishNode();
                }};
    }
}

// The number that does not fit 0 to 255 makes the reply undecodable.
[[noreturn]] void throwOutOfRange8(qint64 value);

// An optional unsigned 8-bit number; a number outside 0 to 255 is refused rather than cut down
// to its low bits.
template<class Archive>
FieldEntry<Archive> byteField(const char* memberName, std::experimental::optional<quint8>& member)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>) {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage == SerializationStage::Prepare)
                        member = std::experimental::nullopt;
                    if (stage != SerializationStage::Process)
                        return;
                    std::int64_t number = 0;
                    ar.setNextName(name);
                    ar.loadValue(number);
                    if (number < 0 || number > 255)
                        throwOutOfRange8(number);
                    member = static_cast<quint8>(number);
                }};
    } else {
        return {wireName(memberName), [&member](Archive& ar, const char* name, SerializationStage stage) {
                    if (stage != SerializationStage::Process || !member)
                        return;
                    ar.setNextName(name);
                    ar.writeName();
                    ar.saveValue(static_cast<int>(*member));
                }};
    }
}

} // namespace orvane::serialization
