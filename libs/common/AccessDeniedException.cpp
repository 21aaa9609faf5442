#include "libs/common/AccessDeniedException.h"

namespace orvane::common {

AccessDeniedException::AccessDeniedException(const QString& message, const QString& detail)
    : RemoteException(message, QStringLiteral("AccessDeniedException"), detail)
{
}

void AccessDeniedException::raise() const
{
    throw *this;
}

AccessDeniedException* AccessDeniedException::clone() const
{
    return new AccessDeniedException(*this);
}

} // namespace orvane::common
