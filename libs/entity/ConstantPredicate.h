#pragma once

#include "libs/entity/Predicate.h"

namespace orvane::common {

// The constant predicates; All selects everything.
struct ConstantPredicate
{
    static inline const Predicate All{true};
    static inline const Predicate AlwaysTrue{true};
    static inline const Predicate AlwaysFalse{false};
};

} // namespace orvane::common
