#include "libs/common/RemoteException.h"

namespace orvane::common {

RemoteException::RemoteException(const QString& message, const QString& kind, const QString& detail)
    : message(message)
    , kind(kind)
    , detail(detail)
    , whatText(message.toUtf8())
{
}

const char* RemoteException::what() const noexcept
{
    return whatText.constData();
}

void RemoteException::raise() const
{
    throw *this;
}

RemoteException* RemoteException::clone() const
{
    return new RemoteException(*this);
}

} // namespace orvane::common
