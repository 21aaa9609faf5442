#pragma once

#include "libs/serialization/Json.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace orvane::serialization {

// Writes "type" and then "value" (or "null": true) into the node the caller started.
// Throws std::runtime_error "Tried to serialize QVariant with not supported type: <name>".
void saveVariant(cereal::JSONOutputArchive& ar, const QVariant& variant);

// Reads the variant object whose node the caller entered; an unknown type name, or no
// "value"/"null" right after "type", leaves the variant unchanged. Throws std::runtime_error
// "Tried to deserialize QVariant with not supported type: <name>" for types without a form.
void loadVariant(cereal::JSONInputArchive& ar, QVariant& variant);

// One member per key (ascending), each a variant object.
void saveVariantMap(cereal::JSONOutputArchive& ar, const QMap<QString, QVariant>& map);
// Empties the map, then adds every member of the entered node (a repeated key gives two entries).
void loadVariantMap(cereal::JSONInputArchive& ar, QMap<QString, QVariant>& map);

// "orvane::db::X", "db::X" and "X" all give the bare enumeration name "X".
QString entityEnumShortName(const QString& typeName);

} // namespace orvane::serialization
