#pragma once

#include <memory>

namespace orvane::common {

class ICallback;

// Owned by a callback holder: cleans its callback up (which unregisters it) when destroyed.
class CallbackCleaner
{
public:
    explicit CallbackCleaner(std::shared_ptr<ICallback> callback);
    virtual ~CallbackCleaner();

    CallbackCleaner(const CallbackCleaner&) = delete;
    CallbackCleaner& operator=(const CallbackCleaner&) = delete;

    const std::shared_ptr<ICallback>& getCallback() const { return callback; }

private:
    std::shared_ptr<ICallback> callback;
};

} // namespace orvane::common
