#pragma once

#include <QMetaType>
#include <QString>

namespace orvane::db {

// Type id of an entity class; the values are the ids of the registered entity classes.
enum class EntityType : int
{
    Invalid = -1
};

// The registered type name of the class, or the empty string.
QString toString(EntityType type);
// The type id of the class registered under this name, or Invalid.
EntityType stringToEntityType(const QString& name);

} // namespace orvane::db

Q_DECLARE_METATYPE(orvane::db::EntityType)
