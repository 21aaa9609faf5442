#include "libs/entity/EntityType.h"

#include "libs/entity/Entity.h"
#include "libs/entity/TypeRegistry.h"

namespace orvane::db {

QString toString(EntityType type)
{
    const auto* row = TypeRegistry<Entity, EntityType>::find(type);
    return row ? row->name : QString();
}

EntityType stringToEntityType(const QString& name)
{
    const auto* row = TypeRegistry<Entity, EntityType>::find(name);
    return row ? row->type : EntityType::Invalid;
}

} // namespace orvane::db
