#pragma once

#include "libs/entity/Field.h"

namespace orvane::common {

// A field of the entity a predicate is about (the subject), e.g. the name of a map.
class SubjectField : public Field
{
public:
    SubjectField() = default;
    explicit SubjectField(const QString& name)
        : Field(name, Scope::Subject)
    {
    }
};

} // namespace orvane::common
