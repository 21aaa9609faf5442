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
    RelationEndTypes::addFamily(T::typeName, entityTypesOf<T>());
}

// A relation whose two end classes are known also names them, so that an entity manager finds
// the ends of a loaded relation by id under the right entity types. The names are resolved once
// every class is filed (RelationEndTypes::resolveNamedEnds), so a registration source needs only
// the headers of its own classes.
template<class R>
void registerRelationClass()
{
    TypeRegistry<Relation, RelationType>::add<R>(R::TypeId, R::typeName);
    if constexpr (!std::is_same_v<typename R::FirstType, Entity> && !std::is_same_v<typename R::SecondType, Entity>)
        RelationEndTypes::addNamedEnds(R::TypeId, R::firstTypeName, R::secondTypeName);
}

} // namespace orvane::db::registration
