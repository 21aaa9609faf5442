#pragma once

#include "libs/serialization/Json.h"

namespace sqnd::serialization {

// Steps the input archive past the value at its read position, whatever its JSON kind
// (readers use it for members they do not know).
void skipValue(cereal::JSONInputArchive& ar);

} // namespace sqnd::serialization
