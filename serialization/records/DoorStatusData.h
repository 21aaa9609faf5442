#pragma once

#include "libs/common/RelationWithKeys.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorStatus.h"
#include "serialization/records/RecordFieldKinds.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

#include <memory>

namespace orvane::common {

// The full status of one door: the door, its live status, its door-profile relations and the
// profile set on it last.
struct DoorStatusData
{
    std::shared_ptr<db::Door> door;
    db::DoorStatus doorStatus;
    QList<RelationWithKeys> doorProfileRelations;
    int lastSetDoorProfile = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, door),
            orvane::serialization::entityValueField<Archive>("doorStatus", doorStatus),
            orvane::serialization::relationListField<Archive>("doorProfileRelations", doorProfileRelations),
            ORVANE_FIELD(Archive, lastSetDoorProfile),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DoorStatusData)
