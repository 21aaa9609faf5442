#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace orvane::client::core {

// The text key of a type in the menu registry and in stored privileges, e.g.
// "orvane::common::IDashboardPage": the qualified name without a leading "class "/"struct "
// and without any white space. Servers keep these strings, so the form must not change.
std::string normalizedTypeName(std::type_index type);

template <typename T>
std::string typeName()
{
    return normalizedTypeName(std::type_index(typeid(T)));
}

} // namespace orvane::client::core
