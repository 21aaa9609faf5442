#pragma once

#include "serialization/records/DetailedActivity.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>

namespace orvane::common {

// The registered activities of a user's day, shown and hidden.
struct DetailedActivitiesBase
{
    QList<DetailedActivity> activities_;
    QList<DetailedActivity> hiddenActivities_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, activities_),
            ORVANE_FIELD(Archive, hiddenActivities_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DetailedActivitiesBase)
