#pragma once

#include "libs/serialization/Json.h"

#include <QVariant>

#include <experimental/optional>
#include <functional>
#include <string>
#include <unordered_map>

namespace sqnd::serialization {

// The optional member name every registry function takes last (by value).
using RootName = std::experimental::optional<std::string>;

using ObjectSerializer = std::function<void(cereal::JSONOutputArchive&, const void*, RootName)>;
using ObjectDeserializer = std::function<void(cereal::JSONInputArchive&, void*, RootName)>;
using VariantSerializer = std::function<void(cereal::JSONOutputArchive&, const QVariant&, RootName)>;
using VariantDeserializer = std::function<void(cereal::JSONInputArchive&, QVariant&, RootName)>;

// Keyed by the type's full name, compared byte for byte.
using ObjectSerializerMap = std::unordered_map<std::string, ObjectSerializer>;
using ObjectDeserializerMap = std::unordered_map<std::string, ObjectDeserializer>;
using VariantSerializerMap = std::unordered_map<std::string, VariantSerializer>;
using VariantDeserializerMap = std::unordered_map<std::string, VariantDeserializer>;

} // namespace sqnd::serialization
