#pragma once

#include "libs/entity/EntityType.h"
#include "libs/serialization/Json.h"

// An entity type travels as the name its class is registered under.
namespace orvane::serialization {

void saveEntityTypeText(cereal::JSONOutputArchive& ar, const db::EntityType& type);
db::EntityType loadEntityTypeText(cereal::JSONInputArchive& ar);

} // namespace orvane::serialization
