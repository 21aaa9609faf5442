#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/EntityType.h"
#include "libs/serialization/Json.h"
#include "libs/serialization/PolymorphicPointer.h"
#include "libs/serialization/SkipValue.h"
#include "serialization/values/DataSetSerialization.h"
#include "serialization/values/EnumText.h"
#include "serialization/values/ScalarValues.h"
#include "serialization/values/VariantValues.h"

#include <QDate>
#include <QDebug>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <experimental/optional>
#include <memory>
#include <string>
#include <type_traits>

// The JSON form of every value kind, in two generic functions: readValue reads the value at
// the pending name (or the read position) and writeValue writes it under the pending name (or
// as the next array element). Compound values (records, lists, maps, sets, variants, data sets)
// are nodes of their own.
namespace orvane::serialization {

void saveDataSetPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<common::DataSet>& dataSet);
std::shared_ptr<common::DataSet> loadDataSetPointer(cereal::JSONInputArchive& ar);

// An entity of class T (or of a registered class derived from it) behind a shared pointer, in the
// polymorphic pointer form; null for "polymorphic_id" 0. Objects are tracked as entities, so an id
// may name the same object under any entity class.
template<class T>
std::shared_ptr<T> loadEntityPointer(cereal::JSONInputArchive& ar)
{
    std::uint32_t kind = 0;
    ar(cereal::make_nvp("polymorphic_id", kind));
    if (kind == 0)
        return nullptr;
    std::shared_ptr<db::Entity> entity;
    if (kind & sqnd::serialization::ExactTypeBit) {
        entity = sqnd::serialization::loadPointerWrapper<db::Entity>(
            ar, [] { return std::shared_ptr<db::Entity>(std::make_shared<T>()); },
            [](cereal::JSONInputArchive& a, db::Entity& e) { loadEntityMembers(a, e); });
    } else {
        entity = sqnd::serialization::loadPolymorphicPointer<db::Entity>(ar); // reads "polymorphic_id" again
    }
    auto typed = std::dynamic_pointer_cast<T>(entity);
    if (entity && !typed)
        throw cereal::Exception("Entity pointer holds an object of another class: " + std::string(typeid(*entity).name()));
    return typed;
}

// The writing side: an object of exactly class T in the exact-type form, one of a derived class
// through its registration (unregistered classes are refused).
template<class T>
void saveEntityPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<T>& entity)
{
    if (entity && typeid(*entity) == typeid(T)) {
        ar(cereal::make_nvp("polymorphic_id", sqnd::serialization::ExactTypeBit));
        sqnd::serialization::savePointerWrapper(
            ar, std::shared_ptr<db::Entity>(entity),
            [](cereal::JSONOutputArchive& a, const db::Entity& e) { saveEntityMembers(a, e); });
    } else {
        sqnd::serialization::savePolymorphicPointer<db::Entity>(ar, entity);
    }
}

namespace value_traits {
template<class T>
struct IsEntityPointer : std::false_type
{
};
template<class T>
struct IsEntityPointer<std::shared_ptr<T>> : std::is_base_of<db::Entity, T>
{
};
template<class T, class = void>
struct IsRecord : std::false_type
{
};
template<class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().serialize(std::declval<cereal::JSONInputArchive&>()))>>
    : std::true_type
{
};
template<class T>
struct IsList : std::false_type
{
};
template<class T>
struct IsList<QList<T>> : std::true_type
{
    using Element = T;
};
template<class T>
struct IsMap : std::false_type
{
};
template<class K, class V>
struct IsMap<QMap<K, V>> : std::true_type
{
    using Key = K;
    using Value = V;
};
template<class T>
struct IsPair : std::false_type
{
};
template<class A, class B>
struct IsPair<QPair<A, B>> : std::true_type
{
    using First = A;
    using Second = B;
};
template<class T>
struct IsSet : std::false_type
{
};
template<class T>
struct IsSet<QSet<T>> : std::true_type
{
    using Element = T;
};
template<class T>
struct IsVector : std::false_type
{
};
template<class T>
struct IsVector<QVector<T>> : std::true_type
{
    using Element = T;
};
template<class T>
constexpr bool isEnum = isProgramEnum<T> || isEntityEnum<T>;
} // namespace value_traits

[[noreturn]] void throwInvalidMapKey(const std::string& name);
[[noreturn]] void throwOutOfRange16(unsigned value);
void warnDroppedEnumName(const std::string& name, const char* enumType);

// Member name of a map key, and back. Names that give no key make the document undecodable.
inline std::string mapKeyToName(int key)
{
    return std::to_string(key);
}
int mapKeyFromName(const std::string& name, int*);
inline std::string mapKeyToName(const QDate& key)
{
    const QByteArray text = key.isValid() ? key.toString(QStringLiteral("yyyy-MM-dd")).toUtf8() : QByteArray();
    return text.toStdString();
}
QDate mapKeyFromName(const std::string& name, QDate*);
inline std::string mapKeyToName(const QString& key)
{
    return key.toUtf8().toStdString();
}
inline QString mapKeyFromName(const std::string& name, QString*)
{
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}
template<class E, std::enable_if_t<isProgramEnum<E>, int> = 0>
std::string mapKeyToName(E key)
{
    return sqnd::serialization::enumToName(key);
}
template<class E, std::enable_if_t<isProgramEnum<E>, int> = 0>
E mapKeyFromName(const std::string& name, E*)
{
    E key = static_cast<E>(0);
    if (!sqnd::serialization::enumFromName(name, key))
        throwInvalidMapKey(name);
    return key;
}

// An entity enumeration key is named by its text (the decimal number); a name that is no number
// makes the document undecodable.
template<class E, std::enable_if_t<isEntityEnum<E>, int> = 0>
std::string mapKeyToName(E key)
{
    return db::toString(key).toStdString();
}
template<class E, std::enable_if_t<isEntityEnum<E>, int> = 0>
E mapKeyFromName(const std::string& name, E*)
{
    return db::enumFromString<E>(QString::fromStdString(name));
}
// An entity type key is named by the name its class is registered under.
std::string mapKeyToName(db::EntityType key);
db::EntityType mapKeyFromName(const std::string& name, db::EntityType*);

template<class T>
void writeValue(cereal::JSONOutputArchive& ar, const T& value);
template<class T>
void readValue(cereal::JSONInputArchive& ar, T& value);

// A list's elements, in list order, into the node the caller started.
template<class T>
void writeListElements(cereal::JSONOutputArchive& ar, const QList<T>& list)
{
    ar.makeArray();
    for (const T& element : list)
        writeValue(ar, element);
}

// The elements of the entered array, each read into a fresh element. Enumeration names
// that the enumeration does not know are dropped with a warning.
template<class T>
QList<T> readListElements(cereal::JSONInputArchive& ar)
{
    cereal::size_type size = 0;
    ar.loadSize(size);
    QList<T> list;
    for (cereal::size_type i = 0; i < size; ++i) {
        T element{};
        if constexpr (isProgramEnum<T>) {
            const std::string name = loadText(ar);
            if (!sqnd::serialization::enumFromName(name, element)) {
                warnDroppedEnumName(name, QMetaType::typeName(qMetaTypeId<T>()));
                continue;
            }
        } else {
            readValue(ar, element);
            if constexpr (value_traits::IsEntityPointer<T>::value) {
                if (!element) // a null entity is no member of a collection
                    continue;
            }
        }
        list.append(element);
    }
    return list;
}

// The keys of the map in ascending order, each once.
template<class K, class V>
QList<K> distinctKeys(const QMap<K, V>& map)
{
    QList<K> keys;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (keys.isEmpty() || keys.last() < it.key())
            keys.append(it.key());
    }
    return keys;
}

template<class K, class V>
void writeMapMembers(cereal::JSONOutputArchive& ar, const QMap<K, V>& map)
{
    for (const K& key : distinctKeys(map)) {
        const std::string name = mapKeyToName(key);
        ar.setNextName(name.c_str());
        writeValue(ar, map.value(key)); // the entry inserted last
    }
}

template<class K, class V>
QMap<K, V> readMapMembers(cereal::JSONInputArchive& ar)
{
    QMultiMap<K, V> map;
    while (const char* member = ar.getNodeName()) {
        const std::string name = member;
        V value{};
        readValue(ar, value);
        map.insert(mapKeyFromName(name, static_cast<K*>(nullptr)), value);
    }
    return std::move(map); // a key named twice keeps both entries
}

template<class T>
void writeValue(cereal::JSONOutputArchive& ar, const T& value)
{
    using namespace value_traits;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned>
                  || std::is_same_v<T, double>) {
        ar.writeName();
        ar.saveValue(value);
    } else if constexpr (std::is_same_v<T, qlonglong>) {
        ar.writeName();
        ar.saveValue(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, qulonglong>) {
        ar.writeName();
        ar.saveValue(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        ar.writeName();
        ar.saveValue(static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        saveQString(ar, value);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        saveQByteArray(ar, value);
    } else if constexpr (std::is_same_v<T, QUuid>) {
        saveQUuid(ar, value);
    } else if constexpr (std::is_same_v<T, QDate>) {
        saveQDate(ar, value);
    } else if constexpr (std::is_same_v<T, QTime>) {
        saveQTime(ar, value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        saveQDateTime(ar, value);
    } else if constexpr (isProgramEnum<T>) {
        saveEnumText(ar, value);
    } else if constexpr (isEntityEnum<T>) {
        saveEntityEnumValue(ar, value);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        ar.startNode();
        writeListElements<QString>(ar, value);
        ar.finishNode();
    } else if constexpr (std::is_same_v<T, QVariant>) {
        ar.startNode();
        saveVariant(ar, value);
        ar.finishNode();
    } else if constexpr (std::is_same_v<T, std::shared_ptr<common::DataSet>>) {
        ar.startNode();
        saveDataSetPointer(ar, value);
        ar.finishNode();
    } else if constexpr (IsEntityPointer<T>::value) {
        ar.startNode();
        saveEntityPointer(ar, value);
        ar.finishNode();
    } else if constexpr (IsRecord<T>::value) {
        ar.startNode();
        const_cast<T&>(value).serialize(ar);
        ar.finishNode();
    } else if constexpr (IsList<T>::value) {
        ar.startNode();
        writeListElements(ar, value);
        ar.finishNode();
    } else if constexpr (std::is_same_v<T, QSet<QString>>) {
        ar.startNode();
        writeListElements(ar, value.values());
        ar.finishNode();
    } else if constexpr (IsMap<T>::value) {
        ar.startNode();
        writeMapMembers(ar, value);
        ar.finishNode();
    } else if constexpr (IsPair<T>::value) {
        ar.startNode();
        ar.setNextName("first");
        writeValue(ar, value.first);
        ar.setNextName("second");
        writeValue(ar, value.second);
        ar.finishNode();
    } else if constexpr (IsSet<T>::value) {
        ar.startNode();
        writeListElements(ar, value.values());
        ar.finishNode();
    } else if constexpr (IsVector<T>::value) {
        ar.startNode();
        writeListElements(ar, value.toList());
        ar.finishNode();
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template<class T>
void readValue(cereal::JSONInputArchive& ar, T& value)
{
    using namespace value_traits;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned>
                  || std::is_same_v<T, double>) {
        ar.loadValue(value);
    } else if constexpr (std::is_same_v<T, qlonglong>) {
        std::int64_t number = 0;
        ar.loadValue(number);
        value = number;
    } else if constexpr (std::is_same_v<T, qulonglong>) {
        std::uint64_t number = 0;
        ar.loadValue(number);
        value = number;
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        unsigned number = 0;
        ar.loadValue(number);
        if (number > 0xFFFFu)
            throwOutOfRange16(number);
        value = static_cast<unsigned short>(number);
    } else if constexpr (std::is_same_v<T, QString>) {
        loadQString(ar, value);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        loadQByteArray(ar, value);
    } else if constexpr (std::is_same_v<T, QUuid>) {
        loadQUuid(ar, value);
    } else if constexpr (std::is_same_v<T, QDate>) {
        loadQDate(ar, value);
    } else if constexpr (std::is_same_v<T, QTime>) {
        loadQTime(ar, value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        loadQDateTime(ar, value);
    } else if constexpr (isProgramEnum<T>) {
        loadEnumText(ar, value);
    } else if constexpr (isEntityEnum<T>) {
        loadEntityEnumValue(ar, value);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        ar.startNode();
        QStringList list = readListElements<QString>(ar);
        ar.finishNode();
        value = list;
    } else if constexpr (std::is_same_v<T, QVariant>) {
        ar.startNode();
        loadVariant(ar, value);
        ar.finishNode();
    } else if constexpr (std::is_same_v<T, std::shared_ptr<common::DataSet>>) {
        ar.startNode();
        value = loadDataSetPointer(ar);
        ar.finishNode();
    } else if constexpr (IsEntityPointer<T>::value) {
        ar.startNode();
        value = loadEntityPointer<typename T::element_type>(ar);
        ar.finishNode();
    } else if constexpr (IsRecord<T>::value) {
        ar.startNode();
        value.serialize(ar);
        ar.finishNode();
    } else if constexpr (IsList<T>::value) {
        ar.startNode();
        T list = readListElements<typename IsList<T>::Element>(ar);
        ar.finishNode();
        value = list;
    } else if constexpr (std::is_same_v<T, QSet<QString>>) {
        ar.startNode();
        const QList<QString> list = readListElements<QString>(ar);
        ar.finishNode();
        value = QSet<QString>(list.begin(), list.end());
    } else if constexpr (IsMap<T>::value) {
        ar.startNode();
        T map = readMapMembers<typename IsMap<T>::Key, typename IsMap<T>::Value>(ar);
        ar.finishNode();
        value = map;
    } else if constexpr (IsPair<T>::value) {
        // {"first": …, "second": …}: both members are required, in any order
        typename IsPair<T>::First first{};
        typename IsPair<T>::Second second{};
        ar.startNode();
        ar.setNextName("first");
        readValue(ar, first);
        ar.setNextName("second");
        readValue(ar, second);
        ar.finishNode();
        value = T(first, second);
    } else if constexpr (IsSet<T>::value) {
        ar.startNode();
        const QList<typename IsSet<T>::Element> list = readListElements<typename IsSet<T>::Element>(ar);
        ar.finishNode();
        value = T(list.begin(), list.end());
    } else if constexpr (IsVector<T>::value) {
        ar.startNode();
        const QList<typename IsVector<T>::Element> list = readListElements<typename IsVector<T>::Element>(ar);
        ar.finishNode();
        value = T(list.begin(), list.end());
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

} // namespace orvane::serialization
