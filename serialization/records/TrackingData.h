#pragma once

#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// Where a tracked person was seen last, and the camera that shows that place if there is one.
struct TrackingData
{
    // A camera by its name and stream address.
    struct TrackingCamera
    {
        QString name;
        QString url;

        template<class Archive>
        void serialize(Archive& ar)
        {
            orvane::serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, name), ORVANE_FIELD(Archive, url)});
        }
    };

    int lastLocationId = 0;
    db::UserLastLocationEffectiveLocation effectiveLocation = static_cast<db::UserLastLocationEffectiveLocation>(0);
    QDateTime updated;
    std::experimental::optional<int> doorId;
    std::experimental::optional<QString> readerName;
    std::experimental::optional<QString> terminalName;
    std::experimental::optional<TrackingCamera> camera;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, lastLocationId),
            ORVANE_FIELD(Archive, effectiveLocation),
            ORVANE_FIELD(Archive, updated),
            ORVANE_FIELD(Archive, doorId),
            ORVANE_FIELD(Archive, readerName),
            ORVANE_FIELD(Archive, terminalName),
            ORVANE_FIELD(Archive, camera),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::TrackingData)
