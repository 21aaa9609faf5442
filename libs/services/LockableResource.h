#pragma once

#include "libs/common/DeviceEnums.h"
#include "libs/entity/EntityType.h"

#include <QMap>
#include <QMetaType>
#include <QString>

namespace orvane::common {

// The key of one edit lock: one entity, or every entity of one type (id -1).
struct LockableResource
{
    enum TargetType : int
    {
        Unknown = 0,
        Entity = 1,
        EntitySet = 2
    };

    TargetType targetType = Unknown;
    db::EntityType targetSet = db::EntityType::Invalid;
    int targetId = -1;

    LockableResource() = default;
    LockableResource(TargetType type, db::EntityType set, int id)
        : targetType(type)
        , targetSet(set)
        , targetId(id)
    {
    }

    static LockableResource entity(db::EntityType set, int id) { return {Entity, set, id}; }
    static LockableResource entitySet(db::EntityType set) { return {EntitySet, set, -1}; }

    // "Entity;<type name>;<id>": the text by which keys are ordered, and so the order on the wire.
    QString toString() const;
    static QString targetTypeName(int targetType);

    bool operator<(const LockableResource& other) const { return toString() < other.toString(); }
    bool operator==(const LockableResource& other) const { return toString() == other.toString(); }
    bool operator!=(const LockableResource& other) const { return !(*this == other); }
};

using ResourceLockMap = QMap<LockableResource, ResourceLockType>;

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::LockableResource)
