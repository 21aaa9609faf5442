#pragma once

#include <QException>

namespace orvane::common {

// Ends a request whose call was cancelled, timed out or terminated while it was pending.
// Not a RemoteException: it reports no failure of the server.
class RequestCanceledException : public QException
{
public:
    const char* what() const noexcept override;
    void raise() const override;
    RequestCanceledException* clone() const override;
};

} // namespace orvane::common
