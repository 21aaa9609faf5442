#pragma once

#include <QMetaType>
#include <QString>

namespace orvane::db {

// Type id of an relation class; the values are the ids of the registered relation classes.
enum class RelationType : int
{
    Invalid = -1
};

// The registered type name of the class, or the empty string.
QString toString(RelationType type);
// The type id of the class registered under this name, or Invalid.
RelationType stringToRelationType(const QString& name);

} // namespace orvane::db

Q_DECLARE_METATYPE(orvane::db::RelationType)
