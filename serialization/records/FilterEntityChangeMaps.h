#pragma once

#include "libs/common/RelationWithKeys.h"
#include "libs/entity/EntityType.h"
#include "libs/serialization/Json.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <string>

// The two maps of a filter entity change: deleted ids by entity type name, and changed relations
// by the text of their relation-change flags. Each writer writes its object under the pending
// name, each reader reads the object at the pending name.
namespace orvane::serialization {

// "Linked", "Unlinked", "Any", "HistoricChanged": each name whose bits the key holds, joined by "|".
std::string relationChangeKindName(int kind);
// The bits of the pieces that are names; other pieces (an empty one too) add nothing.
int relationChangeKindFromName(const std::string& name);

// One member per entity type in ascending type order, its ids ascending.
void saveDeletedEntities(cereal::JSONOutputArchive& ar, const QMap<db::EntityType, QSet<int>>& deleted);
// Members whose names give the same type are united; a name that gives no type is skipped with a warning.
QMap<db::EntityType, QSet<int>> loadDeletedEntities(cereal::JSONInputArchive& ar);

// One member per distinct key in ascending order, holding the list added last under it.
void saveRelationChanges(cereal::JSONOutputArchive& ar, const QMap<int, QList<common::RelationWithKeys>>& changes);
// A key named twice keeps both entries.
QMap<int, QList<common::RelationWithKeys>> loadRelationChanges(cereal::JSONInputArchive& ar);

} // namespace orvane::serialization
