#include "libs/store/RelationEndTypes.h"

#include <QMap>

namespace orvane::client {

namespace relation_end_detail {
QMap<db::RelationType, RelationEndTypes::Ends>& table()
{
    static QMap<db::RelationType, RelationEndTypes::Ends> map;
    return map;
}
} // namespace relation_end_detail

void RelationEndTypes::add(db::RelationType type, const QList<db::EntityType>& first, const QList<db::EntityType>& second)
{
    relation_end_detail::table().insert(type, Ends{first, second});
}

const RelationEndTypes::Ends* RelationEndTypes::find(db::RelationType type)
{
    const auto& map = relation_end_detail::table();
    auto it = map.constFind(type);
    return it == map.constEnd() ? nullptr : &it.value();
}

} // namespace orvane::client
