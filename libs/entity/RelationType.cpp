#include "libs/entity/RelationType.h"

#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"

namespace orvane::db {

QString toString(RelationType type)
{
    const auto* row = TypeRegistry<Relation, RelationType>::find(type);
    return row ? row->name : QString();
}

RelationType stringToRelationType(const QString& name)
{
    const auto* row = TypeRegistry<Relation, RelationType>::find(name);
    return row ? row->type : RelationType::Invalid;
}

} // namespace orvane::db
