#pragma once

#include "libs/common/Callback.h"
#include "libs/common/CallbackCleaner.h"

#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

class QObject;

namespace orvane::common {

// Owner of server callbacks (screens, editors, models): keeps their cleaners, so that every
// callback it made is cleaned up, and thereby unregistered, when the holder goes.
class CallbackHolder
{
public:
    CallbackHolder() = default;
    virtual ~CallbackHolder();

    CallbackHolder(const CallbackHolder&) = delete;
    CallbackHolder& operator=(const CallbackHolder&) = delete;

    // The object in whose thread this holder's callbacks run.
    virtual QObject* provideContext() = 0;

    void registerCallback(std::shared_ptr<CallbackCleaner> cleaner);

    template<typename T>
    static std::shared_ptr<Callback<T>> createCallback(CallbackHolder* holder, typename Callback<T>::Function function,
                                                       QObject* context, std::optional<QUuid> token = std::nullopt)
    {
        if (!holder)
            throw std::runtime_error("Callbacks must belong to a valid holder instance.");
        auto callback = std::make_shared<Callback<T>>(std::move(function), token ? *token : QUuid::createUuid(), context);
        holder->registerCallback(callback->makeCleaner());
        return callback;
    }

protected:
    // Cleans up every callback made so far.
    void cleanupCallbacks();

private:
    std::mutex cleanersMutex;
    std::vector<std::shared_ptr<CallbackCleaner>> cleaners;
};

} // namespace orvane::common
