#pragma once

#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"

#include <QList>
#include <QString>

namespace orvane::db {

// The entity types that may stand on the first and on the second side of each relation type
// (a class and the classes derived from it). A data set names a relation's entities by id
// only; these lists tell the entity manager where to look the ids up.
class RelationEndTypes
{
public:
    struct Ends
    {
        QList<EntityType> first;
        QList<EntityType> second;
    };

    static void add(RelationType type, const QList<EntityType>& first, const QList<EntityType>& second);

    // Registration by class names: an entity class and the types derived from it, and a relation's
    // end classes; resolveNamedEnds() turns the names into entries once every class is known.
    static void addFamily(const QString& entityClass, const QList<EntityType>& family);
    static void addNamedEnds(RelationType type, const QString& firstClass, const QString& secondClass);
    static void resolveNamedEnds();
    // Null when the relation type has no entry.
    static const Ends* find(RelationType type);
};

} // namespace orvane::db
