#pragma once

#include "libs/entity/Predicate.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"

#include <QVariant>

#include <optional>

namespace orvane::client {

// Decides predicates on entities held in memory. A field is looked up in the entity's field
// store ("Id" falls back to the entity id); over a link, fields not found on the entity (or
// declared as relation fields) are looked up on the relation.
class PredicateEvaluator
{
public:
    static bool matches(const common::Predicate& predicate, const db::Entity& entity,
                        const db::Relation* relation = nullptr);

    // Equality across numeric types and convertible values; two invalid values are equal.
    static bool variantEquals(const QVariant& a, const QVariant& b);
    // Ordering of dates and times, numbers and texts; empty when the two do not compare.
    static std::optional<int> variantCompare(const QVariant& a, const QVariant& b);

    static QVariant fieldValue(const common::Field& field, const db::Entity& entity, const db::Relation* relation);
};

} // namespace orvane::client
