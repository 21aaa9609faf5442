#include "libs/core/factory/normalizedTypeName.h"

#include "libs/injector/TypeName.h"

namespace orvane::client::core {

std::string normalizedTypeName(std::type_index type)
{
    return sauce::detail::TypeName::of(type);
}

} // namespace orvane::client::core
