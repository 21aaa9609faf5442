#include "serialization/registry/EnumTextConverters.h"

#include "libs/entity/EntityEnums.h"
#include "serialization/registry/VariantValue.h"

#include <QHash>

#include <mutex>
#include <stdexcept>

namespace orvane::serialization {

namespace enum_converter_detail {

using ToText = QString (*)(const QVariant&);
using FromText = void (*)(QVariant&, const QString&);

template<class E>
QString toText(const QVariant& variant)
{
    return db::toString(variantValue<E>(variant));
}

template<class E>
void fromText(QVariant& variant, const QString& text)
{
    variant = QVariant::fromValue(db::enumFromString<E>(text));
}

const QHash<int, ToText>& toTextTable()
{
    static QHash<int, ToText> table;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    if (table.isEmpty()) {
        table = {
#define ORVANE_TO_TEXT_ROW(Name, number) {number, &toText<db::Name>},
            ORVANE_DB_ENUM_TYPES(ORVANE_TO_TEXT_ROW)
#undef ORVANE_TO_TEXT_ROW
        };
    }
    return table;
}

const QHash<int, FromText>& fromTextTable()
{
    static QHash<int, FromText> table;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    if (table.isEmpty()) {
        table = {
#define ORVANE_FROM_TEXT_ROW(Name, number) {number, &fromText<db::Name>},
            ORVANE_DB_ENUM_TYPES(ORVANE_FROM_TEXT_ROW)
#undef ORVANE_FROM_TEXT_ROW
        };
    }
    return table;
}

} // namespace enum_converter_detail

QString enumValueToString(db::EnumType key, const QVariant& variant)
{
    const auto convert = enum_converter_detail::toTextTable().value(static_cast<int>(key));
    if (!convert) {
        const char* name = variant.typeName();
        throw std::runtime_error(std::string("Tried to serialize QVariant with not supported type: ")
                                 + (name ? name : std::to_string(static_cast<int>(key))));
    }
    return convert(variant);
}

void enumValueFromString(db::EnumType key, QVariant& variant, const QString& text)
{
    const auto convert = enum_converter_detail::fromTextTable().value(static_cast<int>(key));
    if (!convert)
        throw std::runtime_error("Tried to deserialize QVariant with not supported type: "
                                 + std::to_string(static_cast<int>(key)));
    convert(variant, text);
}

bool hasEnumTextConverter(db::EnumType key)
{
    return enum_converter_detail::toTextTable().contains(static_cast<int>(key));
}

void declareEntityEnumMetaTypes()
{
#define ORVANE_META_TYPE_ROW(Name, number) qRegisterMetaType<db::Name>();
    ORVANE_DB_ENUM_TYPES(ORVANE_META_TYPE_ROW)
#undef ORVANE_META_TYPE_ROW
}

std::size_t enumTextConverterCount()
{
    return static_cast<std::size_t>(enum_converter_detail::toTextTable().size());
}

} // namespace orvane::serialization
