#include "libs/entity/RelationEndTypes.h"

#include <QHash>
#include <QMap>
#include <QPair>

namespace orvane::db {

namespace relation_end_detail {
QMap<RelationType, RelationEndTypes::Ends>& table()
{
    static QMap<RelationType, RelationEndTypes::Ends> map;
    return map;
}

QHash<QString, QList<EntityType>>& families()
{
    static QHash<QString, QList<EntityType>> map;
    return map;
}

QMap<RelationType, QPair<QString, QString>>& namedEnds()
{
    static QMap<RelationType, QPair<QString, QString>> map;
    return map;
}
} // namespace relation_end_detail

void RelationEndTypes::add(RelationType type, const QList<EntityType>& first, const QList<EntityType>& second)
{
    relation_end_detail::table().insert(type, Ends{first, second});
}

void RelationEndTypes::addFamily(const QString& entityClass, const QList<EntityType>& family)
{
    relation_end_detail::families().insert(entityClass, family);
}

void RelationEndTypes::addNamedEnds(RelationType type, const QString& firstClass, const QString& secondClass)
{
    relation_end_detail::namedEnds().insert(type, {firstClass, secondClass});
}

void RelationEndTypes::resolveNamedEnds()
{
    const auto& families = relation_end_detail::families();
    const auto& named = relation_end_detail::namedEnds();
    for (auto it = named.constBegin(); it != named.constEnd(); ++it) {
        const auto first = families.constFind(it.value().first);
        const auto second = families.constFind(it.value().second);
        // An end class that is not filed leaves the relation open (every type is searched).
        if (first != families.constEnd() && second != families.constEnd())
            add(it.key(), first.value(), second.value());
    }
}

const RelationEndTypes::Ends* RelationEndTypes::find(RelationType type)
{
    const auto& map = relation_end_detail::table();
    auto it = map.constFind(type);
    return it == map.constEnd() ? nullptr : &it.value();
}

} // namespace orvane::db
