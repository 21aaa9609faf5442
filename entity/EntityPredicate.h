#pragma once

#include "libs/entity/Field.h"
#include "libs/entity/SubjectPredicate.h"

#include <QString>
#include <QVariant>

namespace orvane::client {

// Typed predicates about entities of class T, as the editing screens build them.
template<class T>
struct EntityPredicate
{
    using Result = common::SubjectPredicate<T>;

    static Result equal(const common::Field& field, QString value)
    {
        return Result(common::Predicate::Equal, field, QVariant(value));
    }
    static Result equal(const common::Field& field, int value)
    {
        return Result(common::Predicate::Equal, field, QVariant(value));
    }
    static Result notEqual(const common::Field& field, int value)
    {
        return Result(common::Predicate::NotEqual, field, QVariant(value));
    }

    // A side that is always true drops out; a side that is always false makes the whole false;
    // otherwise the AND of a then b.
    static Result conjunction(const Result& a, const Result& b) { return a && b; }
};

} // namespace orvane::client
