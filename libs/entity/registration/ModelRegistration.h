#pragma once

// Files entity and relation classes with the type registries at start-up. A new class gets one
// line in the registration source of its first letter (libs/entity/registration/).
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/RelationEndTypes.h"
#include "libs/entity/TypeRegistry.h"

#include <QList>

#include <type_traits>

namespace orvane::db::registration {

void registerModelClassesA();
void registerModelClassesBtoC();
void registerModelClassesDtoE();
void registerModelClassesFtoM();
void registerModelClassesOtoS();
void registerModelClassesTtoV();
void registerModelClassesWtoZ();

// A class and the classes derived from it.
template<class T>
QList<EntityType> entityTypesOf()
{
    QList<EntityType> types{T::TypeId};
    for (EntityType derived : T::derivedTypes) {
        if (!types.contains(derived))
            types.append(derived);
    }
    return types;
}

template<class T>
void registerEntityClass()
{
    TypeRegistry<Entity, EntityType>::add<T>(T::TypeId, T::typeName);
}

// A relation whose two end classes are known also files its end types, so that an entity
// manager finds the ends of a loaded relation by id under the right entity types.
template<class R>
void registerRelationClass()
{
    TypeRegistry<Relation, RelationType>::add<R>(R::TypeId, R::typeName);
    using First = typename R::FirstType;
    using Second = typename R::SecondType;
    if constexpr (!std::is_same_v<First, Entity> && !std::is_same_v<Second, Entity>)
        RelationEndTypes::add(R::TypeId, entityTypesOf<First>(), entityTypesOf<Second>());
}

} // namespace orvane::db::registration
