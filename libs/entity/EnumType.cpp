#include "libs/entity/EnumType.h"

#include <QHash>

namespace orvane::db {

EnumType stringToEnumType(const QString& name)
{
    static const QHash<QString, EnumType> numbers = {
#define ORVANE_DB_ENUM_TYPE_ROW(enumName, number) {QStringLiteral(#enumName), EnumType::enumName},
        ORVANE_DB_ENUM_TYPES(ORVANE_DB_ENUM_TYPE_ROW)
#undef ORVANE_DB_ENUM_TYPE_ROW
    };
    return numbers.value(name, EnumType::Invalid);
}

} // namespace orvane::db
