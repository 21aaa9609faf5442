#pragma once

#include "libs/entity/Predicate.h"

namespace orvane::common {

// A predicate over the links of a relation handle H: it sees the linked entity's fields and
// the relation's own fields. H is a handle of a relation class (DoorReaderRelation::ReadersHandle),
// whose Type is the context that Predicate::inContext takes.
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

    static constexpr int handleType() { return static_cast<int>(H::Type); }
};

} // namespace orvane::common
