#include "libs/core/session/Privilege.h"

#include "libs/core/factory/normalizedTypeName.h"

#include <QHash>

namespace orvane::common {

Privilege::Privilege(std::type_index type)
    : name(QString::fromStdString(client::core::normalizedTypeName(type)))
{
}

Privilege::Privilege(Special special)
{
    switch (special) {
    case Special::CancelFireAlert:
        name = QStringLiteral("CancelFireAlert");
        break;
    }
}

uint qHash(const Privilege& privilege, uint seed)
{
    return ::qHash(privilege.getName(), seed);
}

} // namespace orvane::common
