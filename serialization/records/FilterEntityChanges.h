#pragma once

#include "libs/common/DataSet.h"
#include "libs/common/RelationWithKeys.h"
#include "libs/entity/EntityType.h"
#include "serialization/records/CustomField.h"
#include "serialization/records/FilterEntityChangeMaps.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSet>

#include <memory>

namespace orvane::common {

// What changed among the entities and relations a client's filters depend on: created and
// updated data, deleted ids by entity type, and changed relations by kind of change.
struct FilterEntityChanges
{
    // RelationChange flags held in an int, so that combined kinds are keys too.
    using RelationChangeKind = int;

    std::shared_ptr<DataSet> dataset_;
    QMap<db::EntityType, QSet<int>> deletedEntities_;
    QMap<RelationChangeKind, QList<RelationWithKeys>> relationChanges_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, dataset_),
            ORVANE_CUSTOM_FIELD(Archive, deletedEntities_, &serialization::saveDeletedEntities,
                                &serialization::loadDeletedEntities),
            ORVANE_CUSTOM_FIELD(Archive, relationChanges_, &serialization::saveRelationChanges,
                                &serialization::loadRelationChanges),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FilterEntityChanges)
