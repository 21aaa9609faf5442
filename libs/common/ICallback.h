#pragma once

#include "libs/tasks/DelegateConnection.h"

#include <QUuid>

#include <functional>
#include <memory>

class QObject;

namespace orvane::common {

// Root of the server callbacks. A callback is always owned by a shared pointer and can take
// strong references to itself.
class ICallback : public std::enable_shared_from_this<ICallback>
{
public:
    virtual ~ICallback() = default;

    virtual QUuid getToken() const = 0;
    virtual bool isRemoved() const = 0;
    // Attaches an action run by the cleanup; never runs it before returning.
    virtual sqnd::common::DelegateConnection addCleanup(std::function<void()> action) = 0;
    virtual bool removeCleanup(sqnd::common::DelegateConnection connection) = 0;
    // Marks the callback removed and runs the attached actions (once).
    virtual void doCleanup() = 0;
    virtual QObject* getContext() const = 0;
    virtual bool isContextDestroyed() const = 0;
    virtual void setContext(QObject* context) = 0;
    // Cleans this callback up together with the other one.
    virtual void cleanupWithOther(std::weak_ptr<ICallback> other) = 0;
    virtual void releaseFunction() = 0;
};

} // namespace orvane::common
