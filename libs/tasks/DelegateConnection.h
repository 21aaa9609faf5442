#pragma once

#include <functional>
#include <memory>

namespace sqnd::common {

// Handle of one attached delegate (a continuation, a cleanup step). Copies share the
// attachment: disconnecting through any copy detaches it for all of them.
class DelegateConnection
{
public:
    DelegateConnection();
    explicit DelegateConnection(std::function<void()> disconnector);

    // Detaches the delegate; true when it was still attached.
    bool disconnect();
    bool isConnected() const;

    bool operator==(const DelegateConnection& other) const;
    bool operator!=(const DelegateConnection& other) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace sqnd::common
