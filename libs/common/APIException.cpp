#include "libs/common/APIException.h"

#include <QChar>

namespace orvane::common {

// The unit separator: never part of a human-readable text, so a split is unambiguous.
const QString APIException::MessageSeparator = QString(QChar(0x1F));

APIException::APIException(int code, const QString& message, const QString& detail)
    : RemoteException(message, QStringLiteral("APIException"), detail)
    , code(code)
{
}

void APIException::raise() const
{
    throw *this;
}

APIException* APIException::clone() const
{
    return new APIException(*this);
}

} // namespace orvane::common
