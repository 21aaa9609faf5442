#pragma once

#include "libs/serialization/EnumNameTable.h"

#include <QMetaType>
#include <QString>

#include <type_traits>

namespace orvane::db {

// Marks the enumerations of the entity library (set by ORVANE_DB_ENUM).
template<class E>
struct IsEntityEnum : std::false_type
{
};

template<class E>
using IfEntityEnum = std::enable_if_t<IsEntityEnum<E>::value, int>;

// The value's name as the entity library writes it.
template<class E, IfEntityEnum<E> = 0>
QString toString(const E& value)
{
    return QString::fromStdString(sqnd::serialization::enumToName(value));
}

// The value of the name; a name the table does not hold gives the value 0.
template<class E, IfEntityEnum<E> = 0>
E enumFromString(const QString& text)
{
    E value = static_cast<E>(0);
    sqnd::serialization::enumFromName(text.toStdString(), value);
    return value;
}

// Whether the text is a name of E (lists use it to drop names they do not know).
template<class E, IfEntityEnum<E> = 0>
bool isEnumName(const QString& text)
{
    E value = static_cast<E>(0);
    return sqnd::serialization::enumFromName(text.toStdString(), value);
}

} // namespace orvane::db

// Name table, text-to-value function stringTo<E> and meta-type of the entity enumeration
// orvane::db::E, declared right after the enumeration (at global scope).
#define ORVANE_DB_ENUM(E, KIND, ...)                                                  \
    SQND_ENUM_NAMES(orvane::db::E, KIND, __VA_ARGS__)                                 \
    template<>                                                                        \
    struct orvane::db::IsEntityEnum<orvane::db::E> : std::true_type                   \
    {                                                                                 \
    };                                                                                \
    namespace orvane::db {                                                            \
    inline E stringTo##E(const QString& text) { return enumFromString<E>(text); }     \
    }                                                                                 \
    Q_DECLARE_METATYPE(orvane::db::E)
