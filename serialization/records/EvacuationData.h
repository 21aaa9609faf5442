#pragma once

#include "libs/common/ICloneable.h"
#include "libs/entity/Evacuation.h"
#include "serialization/records/EvacuatingUser.h"
#include "serialization/records/RecordFieldKinds.h"
#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// The state of one evacuation: the evacuation, its users and its area, stamped with a version.
struct EvacuationData : public ICloneable<EvacuationData>
{
    std::experimental::optional<db::Evacuation> evacuation;
    QList<EvacuatingUser> evacuatingUsers;
    std::experimental::optional<int> areaId;
    std::experimental::optional<QString> areaName;
    QDateTime version;

    std::unique_ptr<EvacuationData> clone() const override { return std::make_unique<EvacuationData>(*this); }

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            orvane::serialization::entityValueField<Archive>("evacuation", evacuation),
            ORVANE_FIELD(Archive, evacuatingUsers),
            ORVANE_FIELD(Archive, areaId),
            ORVANE_FIELD(Archive, areaName),
            ORVANE_FIELD(Archive, version),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::EvacuationData)
