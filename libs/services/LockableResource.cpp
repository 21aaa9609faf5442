#include "libs/services/LockableResource.h"

namespace orvane::common {

QString LockableResource::targetTypeName(int targetType)
{
    switch (targetType) {
    case Entity:
        return QStringLiteral("Entity");
    case EntitySet:
        return QStringLiteral("EntitySet");
    default:
        return QStringLiteral("Unknown");
    }
}

QString LockableResource::toString() const
{
    return QStringLiteral("%1;%2;%3").arg(targetTypeName(targetType), db::toString(targetSet)).arg(targetId);
}

} // namespace orvane::common
