#include "libs/common/RelationWithKeys.h"

#include "libs/serialization/PolymorphicPointer.h"
#include "libs/serialization/SkipValue.h"

#include <cstring>

namespace orvane::common {

RelationWithKeys::RelationWithKeys(std::shared_ptr<db::Relation> relation, int firstId, int secondId)
    : relation(std::move(relation))
    , firstId(firstId)
    , secondId(secondId)
{
}

RelationWithKeys::RelationWithKeys(const RelationWithKeys& other)
    : ICloneable<RelationWithKeys>(other)
    , relation(other.relation)
    , firstId(other.firstId)
    , secondId(other.secondId)
    , oldRelation(other.oldRelation ? other.oldRelation->clone() : nullptr)
{
}

RelationWithKeys& RelationWithKeys::operator=(const RelationWithKeys& other)
{
    if (this != &other) {
        relation = other.relation;
        firstId = other.firstId;
        secondId = other.secondId;
        oldRelation = other.oldRelation ? other.oldRelation->clone() : nullptr;
    }
    return *this;
}

RelationWithKeys::~RelationWithKeys() = default;

std::unique_ptr<RelationWithKeys> RelationWithKeys::clone() const
{
    return std::make_unique<RelationWithKeys>(*this);
}

void RelationWithKeys::setOldRelation(const RelationWithKeys& old)
{
    oldRelation = old.clone();
}

bool RelationWithKeys::operator==(const RelationWithKeys& other) const
{
    if (firstId != other.firstId || secondId != other.secondId)
        return false;
    if (!relation || !other.relation)
        return !relation && !other.relation;
    return relation->getType() == other.relation->getType();
}

void RelationWithKeys::save(cereal::JSONOutputArchive& ar) const
{
    ar.setNextName("rel");
    ar.startNode();
    sqnd::serialization::savePolymorphicPointer(ar, relation);
    ar.finishNode();
    ar(cereal::make_nvp("fId", firstId));
    ar(cereal::make_nvp("sId", secondId));
    if (oldRelation) {
        ar.setNextName("oldRel");
        ar.startNode();
        oldRelation->save(ar);
        ar.finishNode();
    }
}

void RelationWithKeys::load(cereal::JSONInputArchive& ar)
{
    while (const char* name = ar.getNodeName()) {
        if (std::strcmp(name, "rel") == 0) {
            ar.startNode();
            relation = sqnd::serialization::loadPolymorphicPointer<db::Relation>(ar);
            ar.finishNode();
        } else if (std::strcmp(name, "fId") == 0) {
            ar.loadValue(firstId);
        } else if (std::strcmp(name, "sId") == 0) {
            ar.loadValue(secondId);
        } else if (std::strcmp(name, "oldRel") == 0) {
            RelationWithKeys old;
            ar.startNode();
            old.load(ar);
            ar.finishNode();
            oldRelation = std::make_unique<RelationWithKeys>(std::move(old));
        } else {
            sqnd::serialization::skipValue(ar);
        }
    }
}

uint qHash(const RelationWithKeys& relation, uint seed)
{
    quint32 h = seed;
    for (int id : {relation.firstId, relation.secondId})
        h ^= static_cast<quint32>(id) + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

} // namespace orvane::common
