#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/common/RelationWithKeys.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <experimental/optional>
#include <memory>

// Readers of the payloads that the entity-signal service pushes to listen callbacks.
namespace orvane::remote::small {

using EntityIdsByType = QMap<db::EntityType, QList<int>>;
using RelationIdsByType = QMap<db::RelationType, QList<QPair<int, int>>>;
using EntitiesPayload = QPair<common::EntityChange, QList<std::shared_ptr<db::Entity>>>;
using RelationsPayload = QPair<common::RelationChange, QList<common::RelationWithKeys>>;

namespace payload_detail {

// Each reads the value at the pending name; a member named twice (or two names of one type)
// leaves two entries, of which a look-up finds the later.
void readPayload(cereal::JSONInputArchive& ar, EntityIdsByType& value);
void readPayload(cereal::JSONInputArchive& ar, RelationIdsByType& value);
void readPayload(cereal::JSONInputArchive& ar, EntitiesPayload& value);
void readPayload(cereal::JSONInputArchive& ar, RelationsPayload& value);

template<class P>
void readPayload(cereal::JSONInputArchive& ar, P& value)
{
    serialization::readValue(ar, value);
}

} // namespace payload_detail

// The "callback" member of a pushed callback message: the callback's token, the payload and
// the payload's type name.
template<class P>
struct PushRecord
{
    QString signalName;
    P params{};
    std::experimental::optional<QString> typeInfo;

    void serialize(cereal::JSONInputArchive& ar)
    {
        serialization::FieldTable<cereal::JSONInputArchive> table;
        table.push_back(serialization::makeField<cereal::JSONInputArchive>("signalName", signalName));
        table.push_back({"params", [this](cereal::JSONInputArchive& a, const char* name, serialization::SerializationStage stage) {
                             if (stage != serialization::SerializationStage::Process)
                                 return;
                             a.setNextName(name);
                             payload_detail::readPayload(a, params);
                         }});
        table.push_back(serialization::makeField<cereal::JSONInputArchive>("typeInfo", typeInfo));
        serialization::readFieldTable(ar, table);
    }

    void serialize(cereal::JSONOutputArchive&) { }
};

} // namespace orvane::remote::small
