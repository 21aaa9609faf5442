#pragma once

#include "libs/entity/RelationType.h"

namespace orvane::db {

// Type of a relation handle: the entities on one end of one relation type, as a link of the
// entity on the other end sees them. Predicates over a link are put into its handle's context.
enum class HandleType : int
{
    Invalid = 0
};

// The relation type id plus one, negative for the entities on the first end.
constexpr HandleType handleTypeOf(RelationType relation, bool onFirstEnd)
{
    return static_cast<HandleType>(onFirstEnd ? -(static_cast<int>(relation) + 1) : static_cast<int>(relation) + 1);
}

} // namespace orvane::db
