#pragma once

#include "libs/entity/Predicate.h"

namespace orvane::common {

// A predicate about entities of class T; it carries T as its type and adds no data.
template<class T>
class SubjectPredicate : public Predicate
{
public:
    using Subject = T;

    SubjectPredicate() = default;
    explicit SubjectPredicate(bool value)
        : Predicate(value)
    {
    }
    SubjectPredicate(const Predicate& predicate)
        : Predicate(predicate)
    {
    }
    SubjectPredicate(Operator op, const Field& field, const QVariant& value)
        : Predicate(op, field, value)
    {
    }
    SubjectPredicate(const Field& field, Operator op, const QVariant& value)
        : Predicate(op, field, value)
    {
    }
    SubjectPredicate(Compositor compositor, const QList<Predicate>& predicates)
        : Predicate(compositor, predicates)
    {
    }

    // AND of two predicates of T: a side that is always true drops out, a side that is
    // always false makes the whole always false.
    SubjectPredicate operator&&(const SubjectPredicate& other) const
    {
        if (isAlwaysTrue())
            return other;
        if (other.isAlwaysTrue())
            return *this;
        if (isAlwaysFalse() || other.isAlwaysFalse())
            return SubjectPredicate(false);
        return SubjectPredicate(And, QList<Predicate>{*this, other});
    }
};

} // namespace orvane::common
