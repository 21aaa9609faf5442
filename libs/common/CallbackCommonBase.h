#pragma once

#include "libs/common/ICallback.h"

#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <condition_variable>
#include <mutex>

namespace orvane::common {

// State and operations shared by every callback, and the delivery of a call into the thread
// of the callback's context object.
class CallbackCommonBase : public ICallback
{
public:
    ~CallbackCommonBase() override;

    QUuid getToken() const override;
    bool isRemoved() const override;
    sqnd::common::DelegateConnection addCleanup(std::function<void()> action) override;
    bool removeCleanup(sqnd::common::DelegateConnection connection) override;
    void doCleanup() override;
    QObject* getContext() const override;
    bool isContextDestroyed() const override;
    void setContext(QObject* context) override;
    void cleanupWithOther(std::weak_ptr<ICallback> other) override;

protected:
    // Builds the call to run (a copy of the function bound to a copy of the payload). Always
    // invoked while the removal guard is held, so a removal cannot release the delivering
    // thread (and with it the payload) half way through the copy.
    using CallBinder = std::function<std::function<void()>()>;

    CallbackCommonBase(const QUuid& token, QObject* context);

    // Puts a delivery's marker into the running set or takes it out (waking the waiters).
    void setRunning(QObject* marker, bool running);

    // Runs one delivery: in the context object's thread (posted there when it lives elsewhere),
    // or in the calling thread without a context. Returns once the call has run or has been
    // given up. `hasFunction` tells whether the function handed to the delivery is set.
    void deliverCall(bool cleanupAfter, bool hasFunction, const CallBinder& bind);

    // Marks the callback removed (once), runs `whileGuarded` under the removal guard, releases
    // every waiting delivery and runs the attached actions.
    void clean(const std::function<void()>& whileGuarded);

    // Guards the removed flag and, in the typed classes, the function.
    mutable std::mutex removalMutex;
    bool removed = false;

private:
    struct ContextState
    {
        mutable std::mutex mutex;
        QPointer<QObject> context;
        bool hasContext = false;
        bool destroyed = false;
        QMetaObject::Connection watch;

        bool isGone() const { return destroyed || (hasContext && context.isNull()); }
    };
    struct CleanupList;
    class DeliveryMarker;
    struct PostedCall;

    void applyContext(QObject* context);
    void postCall(QObject* context, const std::shared_ptr<ICallback>& self,
                  const std::shared_ptr<DeliveryMarker>& delivery, const CallBinder& bind);
    void waitWhileRunning(QObject* marker);
    void warnContextDestroyed() const;

    const QUuid token;
    std::shared_ptr<ContextState> contextState;
    std::shared_ptr<CleanupList> cleanups;

    QSet<QObject*> running;
    std::mutex runningMutex;
    std::condition_variable runningCondition;
};

} // namespace orvane::common
