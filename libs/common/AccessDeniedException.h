#pragma once

#include "libs/common/RemoteException.h"

namespace orvane::common {

// The server refused the request's credentials (HTTP 401): the session token is no longer known.
class AccessDeniedException : public RemoteException
{
public:
    AccessDeniedException(const QString& message, const QString& detail);

    void raise() const override;
    AccessDeniedException* clone() const override;
};

} // namespace orvane::common
