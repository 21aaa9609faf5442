#include "libs/common/CallbackHolder.h"

namespace orvane::common {

CallbackHolder::~CallbackHolder()
{
    cleanupCallbacks();
}

void CallbackHolder::registerCallback(std::shared_ptr<CallbackCleaner> cleaner)
{
    std::lock_guard<std::mutex> lock(cleanersMutex);
    cleaners.push_back(std::move(cleaner));
}

void CallbackHolder::cleanupCallbacks()
{
    std::vector<std::shared_ptr<CallbackCleaner>> released;
    {
        std::lock_guard<std::mutex> lock(cleanersMutex);
        released.swap(cleaners);
    }
    // The cleaners run outside the lock: their cleanups may reach back into the holder.
    released.clear();
}

} // namespace orvane::common
