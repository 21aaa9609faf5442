#pragma once

#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The last attendance event of a user on a day.
struct DailyLastEvent
{
    int activityCode_ = 0;
    QString activityName_;
    QDateTime timestamp_;
    QString location_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, activityCode_),
            ORVANE_FIELD(Archive, activityName_),
            ORVANE_FIELD(Archive, timestamp_),
            ORVANE_FIELD(Archive, location_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DailyLastEvent)
