#pragma once

#include "libs/entity/EnumType.h"

#include <QString>
#include <QVariant>

#include <cstddef>

namespace orvane::serialization {

// The text of the entity enumeration value the variant holds, for the enumeration numbered `key`.
// Throws std::runtime_error "Tried to serialize QVariant with not supported type: …" for a key
// without a converter and for a variant that neither holds nor converts to the enumeration.
QString enumValueToString(db::EnumType key, const QVariant& variant);

// Sets the variant to the value that `text` names, as a variant of the enumeration numbered `key`.
// Throws std::runtime_error "Tried to deserialize QVariant with not supported type: …" for a key
// without a converter.
void enumValueFromString(db::EnumType key, QVariant& variant, const QString& text);

bool hasEnumTextConverter(db::EnumType key);
std::size_t enumTextConverterCount();

// Makes every converted enumeration known to the meta-type system under its declared name.
void declareEntityEnumMetaTypes();

} // namespace orvane::serialization
