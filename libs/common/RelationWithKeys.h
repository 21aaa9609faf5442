#pragma once

#include "libs/common/ICloneable.h"
#include "libs/entity/Relation.h"
#include "libs/serialization/Json.h"

#include <QtGlobal>

#include <memory>

namespace orvane::common {

// A relation with the ids of the two entities it links, and the relation as it was
// before the change (owned, chained to any depth).
struct RelationWithKeys : public ICloneable<RelationWithKeys>
{
    std::shared_ptr<db::Relation> relation;
    int firstId = 0;
    int secondId = 0;
    std::unique_ptr<RelationWithKeys> oldRelation;

    RelationWithKeys() = default;
    RelationWithKeys(std::shared_ptr<db::Relation> relation, int firstId, int secondId);
    RelationWithKeys(const RelationWithKeys& other);
    RelationWithKeys(RelationWithKeys&& other) noexcept = default;
    RelationWithKeys& operator=(const RelationWithKeys& other);
    RelationWithKeys& operator=(RelationWithKeys&& other) noexcept = default;
    ~RelationWithKeys() override;

    std::unique_ptr<RelationWithKeys> clone() const override;
    void setOldRelation(const RelationWithKeys& old);

    // Same link: same relation type and the same two entity ids.
    bool operator==(const RelationWithKeys& other) const;
    bool operator!=(const RelationWithKeys& other) const { return !(*this == other); }

    // Members "rel", "fId", "sId" and, when there is one, "oldRel", in the node the caller opened.
    void save(cereal::JSONOutputArchive& ar) const;
    // Reads those members in any order into this record; members of other names are
    // skipped, absent ones keep their values.
    void load(cereal::JSONInputArchive& ar);
};

uint qHash(const RelationWithKeys& relation, uint seed = 0);

} // namespace orvane::common
