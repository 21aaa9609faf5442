#pragma once

#include "libs/common/ICloneable.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// One user of an evacuation: their state, who set it, and where they were seen last.
struct EvacuatingUser : public ICloneable<EvacuatingUser>
{
    int userId = 0;
    db::EvacuationUserRelationStatus status = static_cast<db::EvacuationUserRelationStatus>(0);
    QDateTime statusUpdated;
    std::experimental::optional<QString> operatorName;
    std::experimental::optional<int> readerId;
    std::experimental::optional<int> terminalId;
    std::experimental::optional<int> zoneId;
    std::experimental::optional<db::UserLastLocationEffectiveLocation> effectiveLocation;
    std::experimental::optional<QString> phoneNumber;

    std::unique_ptr<EvacuatingUser> clone() const override { return std::make_unique<EvacuatingUser>(*this); }

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userId),
            ORVANE_FIELD(Archive, status),
            ORVANE_FIELD(Archive, statusUpdated),
            ORVANE_FIELD(Archive, operatorName),
            ORVANE_FIELD(Archive, readerId),
            ORVANE_FIELD(Archive, terminalId),
            ORVANE_FIELD(Archive, zoneId),
            ORVANE_FIELD(Archive, effectiveLocation),
            ORVANE_FIELD(Archive, phoneNumber),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::EvacuatingUser)
