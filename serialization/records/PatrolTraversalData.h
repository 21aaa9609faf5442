#pragma once

#include "serialization/records/PatrolCheckpointData.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// One walk of a guard along a patrol route, with the state of each checkpoint.
struct PatrolTraversalData
{
    int traversalId_ = 0;
    int routeId_ = 0;
    QList<PatrolCheckpointData> checkpointStates;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, traversalId_),
            ORVANE_FIELD(Archive, routeId_),
            ORVANE_FIELD(Archive, checkpointStates),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PatrolTraversalData)
