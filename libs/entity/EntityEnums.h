#pragma once

#include "libs/entity/EnumTypeList.h"

#include <QMetaType>
#include <QString>

#include <stdexcept>
#include <type_traits>

// The enumerations of the entity library. No value names are known for them, so their values
// travel as the integers they are (in records, request members and lists), and their text,
// which variants carry, is the decimal number.
namespace orvane::db {

// Marks the enumerations of the entity library (set by ORVANE_DB_ENUM).
template<class E>
struct IsEntityEnum : std::false_type
{
};

template<class E>
using IfEntityEnum = std::enable_if_t<IsEntityEnum<E>::value, int>;

// The value's text: its decimal number.
template<class E, IfEntityEnum<E> = 0>
QString toString(const E& value)
{
    return QString::number(static_cast<int>(value));
}

// The value of the text. A text that is no decimal integer names no value: std::invalid_argument.
template<class E, IfEntityEnum<E> = 0>
E enumFromString(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || text.trimmed() != text || text.startsWith(QLatin1Char('+')))
        throw std::invalid_argument("Not a value of " + std::string(QMetaType::typeName(qMetaTypeId<E>())) + ": "
                                    + text.left(40).toStdString());
    return static_cast<E>(number);
}

} // namespace orvane::db

// Marks orvane::db::E (declared before, fully qualified here) as an entity enumeration, with
// its text-to-value function stringTo<E> and its meta-type. At global scope.
#define ORVANE_DB_ENUM(E)                                                             \
    template<>                                                                        \
    struct orvane::db::IsEntityEnum<orvane::db::E> : std::true_type                   \
    {                                                                                 \
    };                                                                                \
    namespace orvane::db {                                                            \
    inline E stringTo##E(const QString& text) { return enumFromString<E>(text); }     \
    }                                                                                 \
    Q_DECLARE_METATYPE(orvane::db::E)

// Every enumeration numbered in orvane::db::EnumType.
namespace orvane::db {
#define ORVANE_DB_ENUM_DECLARATION(name, number) enum class name : int {};
ORVANE_DB_ENUM_TYPES(ORVANE_DB_ENUM_DECLARATION)
#undef ORVANE_DB_ENUM_DECLARATION
} // namespace orvane::db

#define ORVANE_DB_ENUM_TRAITS(name, number) ORVANE_DB_ENUM(name)
ORVANE_DB_ENUM_TYPES(ORVANE_DB_ENUM_TRAITS)
#undef ORVANE_DB_ENUM_TRAITS
