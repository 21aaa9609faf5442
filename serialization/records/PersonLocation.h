#pragma once

#include "libs/common/ICloneable.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// The last known location of one person: the reader, terminal or zone that saw them last.
struct PersonLocation : public ICloneable<PersonLocation>
{
    int userId = 0;
    std::experimental::optional<int> readerId;
    std::experimental::optional<int> terminalId;
    std::experimental::optional<int> zoneId;
    db::UserLastLocationEffectiveLocation effectiveLocation = static_cast<db::UserLastLocationEffectiveLocation>(0);
    QDateTime lastUpdated;

    std::unique_ptr<PersonLocation> clone() const override { return std::make_unique<PersonLocation>(*this); }

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userId),
            ORVANE_FIELD(Archive, readerId),
            ORVANE_FIELD(Archive, terminalId),
            ORVANE_FIELD(Archive, zoneId),
            ORVANE_FIELD(Archive, effectiveLocation),
            ORVANE_FIELD(Archive, lastUpdated),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PersonLocation)
