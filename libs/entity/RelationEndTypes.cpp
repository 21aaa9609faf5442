#include "libs/entity/RelationEndTypes.h"

#include <QMap>

namespace orvane::db {

namespace relation_end_detail {
QMap<RelationType, RelationEndTypes::Ends>& table()
{
    static QMap<RelationType, RelationEndTypes::Ends> map;
    return map;
}
} // namespace relation_end_detail

void RelationEndTypes::add(RelationType type, const QList<EntityType>& first, const QList<EntityType>& second)
{
    relation_end_detail::table().insert(type, Ends{first, second});
}

const RelationEndTypes::Ends* RelationEndTypes::find(RelationType type)
{
    const auto& map = relation_end_detail::table();
    auto it = map.constFind(type);
    return it == map.constEnd() ? nullptr : &it.value();
}

} // namespace orvane::db
