#pragma once

#include "libs/common/Predicate.h"

namespace orvane::common {

// A predicate over the links of a relation handle H: it sees the linked entity's fields and
// the relation's own fields.
template<class H>
class HandlePredicate : public Predicate
{
public:
    using Handle = H;

    HandlePredicate() = default;
    explicit HandlePredicate(bool value)
        : Predicate(value)
    {
    }
    HandlePredicate(const Predicate& predicate)
        : Predicate(predicate)
    {
    }
};

} // namespace orvane::common
