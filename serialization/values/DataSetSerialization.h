#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/serialization/Json.h"

#include <memory>

// Change sets, their entity and relation maps and sets, and the own members of entities and
// relations ({"id": …, "fields": {name: variant object, …}}).
namespace orvane::serialization {

// Reads "token", "entities" and "relations" (any order, each occurrence applied) from the entered
// object into the data set, and "groups" (see saveDataSet) once the whole object is read: each
// group is filed under its kind's base tag followed by the type name. A group naming an id or keys
// that the per-type maps do not hold throws. Other members are skipped.
void loadDataSet(cereal::JSONInputArchive& ar, common::DataSet& dataSet);
// Writes "token", "entities" and "relations", in this order, into the started node; then, for a
// data set with tagged groups (a change set), "groups": for each of "created", "updated" and
// "deleted" that is not empty, {"entities": {type: [id, ...]}, "relations": {type: [[fId, sId], ...]}}
// (types ascending, ids and keys ascending). Throws for a tag that names no kind of change.
void saveDataSet(cereal::JSONOutputArchive& ar, const common::DataSet& dataSet);

// Helpers, each on the node its caller entered or started. Empty entity and relation
// pointers are dropped while reading.
common::DataSet::EntityMap loadEntityMap(cereal::JSONInputArchive& ar);
common::DataSet::RelationMap loadRelationMap(cereal::JSONInputArchive& ar);
QSet<std::shared_ptr<db::Entity>> loadEntitySet(cereal::JSONInputArchive& ar);
QSet<common::RelationWithKeys> loadRelationSet(cereal::JSONInputArchive& ar);
void saveEntityMap(cereal::JSONOutputArchive& ar, const common::DataSet::EntityMap& map);
void saveRelationMap(cereal::JSONOutputArchive& ar, const common::DataSet::RelationMap& map);
void saveEntitySet(cereal::JSONOutputArchive& ar, const QSet<std::shared_ptr<db::Entity>>& set);
void saveRelationSet(cereal::JSONOutputArchive& ar, const QSet<common::RelationWithKeys>& set);

// A data set behind a shared pointer: "polymorphic_id" 0 for none, else the exact-type form
// whose pointer wrapper's "data" is the body above.
void saveDataSetPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<common::DataSet>& dataSet);
std::shared_ptr<common::DataSet> loadDataSetPointer(cereal::JSONInputArchive& ar);

// Own members of an entity or relation object inside a pointer wrapper's "data".
void saveEntityMembers(cereal::JSONOutputArchive& ar, const db::Entity& entity);
void loadEntityMembers(cereal::JSONInputArchive& ar, db::Entity& entity);
void saveRelationMembers(cereal::JSONOutputArchive& ar, const db::Relation& relation);
void loadRelationMembers(cereal::JSONInputArchive& ar, db::Relation& relation);

} // namespace orvane::serialization
