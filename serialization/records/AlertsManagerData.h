#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/DoorStatus.h"
#include "serialization/records/EventProjection.h"
#include "serialization/records/RecordFieldKinds.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>
#include <QMetaType>

#include <memory>

namespace orvane::common {

// What the alerts manager starts from: the alerts' entities, the alert rows and the status of the
// doors they concern, by door id.
struct AlertsManagerData
{
    std::shared_ptr<DataSet> alertData;
    QList<EventProjection> eventProjection;
    QMap<int, db::DoorStatus> doorStatuses;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, alertData),
            ORVANE_FIELD(Archive, eventProjection),
            orvane::serialization::intKeyedEntitiesField<Archive>("doorStatuses", doorStatuses),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AlertsManagerData)
