#include "libs/common/CallbackCommonBase.h"

#include <QDebug>
#include <QMap>
#include <QObject>
#include <QThread>

#include <atomic>
#include <exception>
#include <vector>

namespace orvane::common {

// The attached cleanup actions. Shared with the connections handed out, so that detaching
// through a connection stays safe after the callback is gone.
struct CallbackCommonBase::CleanupList
{
    std::mutex mutex;
    QMap<quint64, std::function<void()>> actions;
    quint64 nextId = 1;
    bool ran = false;
};

// One delivery in progress: its marker sits in the running set from construction until
// release(). The marker object lives as long as anyone still refers to the delivery, so its
// address cannot be reused by another delivery while this one waits.
class CallbackCommonBase::DeliveryMarker
{
public:
    explicit DeliveryMarker(std::shared_ptr<ICallback> owner)
        : owner(std::move(owner))
        , marker(new QObject)
    {
        base()->setRunning(marker, true);
    }

    ~DeliveryMarker()
    {
        release();
        delete marker;
    }

    DeliveryMarker(const DeliveryMarker&) = delete;
    DeliveryMarker& operator=(const DeliveryMarker&) = delete;

    void release()
    {
        if (!released.exchange(true))
            base()->setRunning(marker, false);
    }

    QObject* get() const { return marker; }

private:
    CallbackCommonBase* base() const { return static_cast<CallbackCommonBase*>(owner.get()); }

    std::shared_ptr<ICallback> owner;
    QObject* marker;
    std::atomic<bool> released{false};
};

// Runs in the context object's thread. The binder it points at lives in the delivering
// thread's frame, which waits for the marker; it is only read while the removal guard shows
// the callback not removed (a removal releases the waiter only after setting the flag).
// Whatever happens to the call (run, skipped, or dropped by Qt with its receiver), the last
// copy of it releases the marker when it is destroyed.
struct CallbackCommonBase::PostedCall
{
    struct ReleaseOnDestroy
    {
        std::shared_ptr<DeliveryMarker> delivery;
        ~ReleaseOnDestroy() { delivery->release(); }
    };

    std::shared_ptr<ICallback> self;
    std::shared_ptr<ReleaseOnDestroy> guard;
    const CallBinder* bind;

    void operator()() const
    {
        auto* base = static_cast<CallbackCommonBase*>(self.get());
        try {
            std::function<void()> call;
            {
                std::lock_guard<std::mutex> lock(base->removalMutex);
                if (base->removed)
                    return;
                call = (*bind)();
            }
            call();
        } catch (const std::exception& e) {
            // An exception must not unwind through Qt's event loop.
            qCritical() << "Callback function failed:" << e.what() << "- token:" << base->token;
        } catch (...) {
            qCritical() << "Callback function failed with an unknown exception - token:" << base->token;
        }
        guard->delivery->release();
    }
};

CallbackCommonBase::CallbackCommonBase(const QUuid& token, QObject* context)
    : token(token)
    , contextState(std::make_shared<ContextState>())
    , cleanups(std::make_shared<CleanupList>())
{
    applyContext(context);
}

CallbackCommonBase::~CallbackCommonBase()
{
    std::lock_guard<std::mutex> lock(contextState->mutex);
    QObject::disconnect(contextState->watch);
}

QUuid CallbackCommonBase::getToken() const
{
    return token;
}

bool CallbackCommonBase::isRemoved() const
{
    std::lock_guard<std::mutex> lock(removalMutex);
    return removed;
}

sqnd::common::DelegateConnection CallbackCommonBase::addCleanup(std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(cleanups->mutex);
    const quint64 id = cleanups->nextId++;
    if (!cleanups->ran)
        cleanups->actions.insert(id, std::move(action));
    std::weak_ptr<CleanupList> list = cleanups;
    return sqnd::common::DelegateConnection([list, id] {
        if (auto shared = list.lock()) {
            std::lock_guard<std::mutex> listLock(shared->mutex);
            shared->actions.remove(id);
        }
    });
}

bool CallbackCommonBase::removeCleanup(sqnd::common::DelegateConnection connection)
{
    return connection.disconnect();
}

void CallbackCommonBase::doCleanup()
{
    clean([this] { releaseFunction(); });
}

QObject* CallbackCommonBase::getContext() const
{
    std::lock_guard<std::mutex> lock(contextState->mutex);
    return contextState->context.data();
}

bool CallbackCommonBase::isContextDestroyed() const
{
    std::lock_guard<std::mutex> lock(contextState->mutex);
    return contextState->isGone();
}

void CallbackCommonBase::setContext(QObject* context)
{
    applyContext(context);
}

void CallbackCommonBase::cleanupWithOther(std::weak_ptr<ICallback> other)
{
    auto partner = other.lock();
    if (!partner)
        return;
    std::weak_ptr<ICallback> self = weak_from_this();
    partner->addCleanup([self] {
        if (auto alive = self.lock())
            alive->doCleanup();
    });
}

void CallbackCommonBase::applyContext(QObject* context)
{
    std::lock_guard<std::mutex> lock(contextState->mutex);
    QObject::disconnect(contextState->watch);
    contextState->context = context;
    contextState->hasContext = context != nullptr;
    contextState->destroyed = false;
    if (context) {
        std::weak_ptr<ContextState> state = contextState;
        contextState->watch = QObject::connect(context, &QObject::destroyed, [state] {
            if (auto alive = state.lock()) {
                std::lock_guard<std::mutex> stateLock(alive->mutex);
                alive->destroyed = true;
            }
        });
    }
}

void CallbackCommonBase::setRunning(QObject* marker, bool isRunning)
{
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        if (isRunning)
            running.insert(marker);
        else
            running.remove(marker);
    }
    if (!isRunning)
        runningCondition.notify_all();
}

void CallbackCommonBase::waitWhileRunning(QObject* marker)
{
    std::unique_lock<std::mutex> lock(runningMutex);
    runningCondition.wait(lock, [this, marker] { return !running.contains(marker); });
}

void CallbackCommonBase::warnContextDestroyed() const
{
    qWarning() << "Callback not called because its context object has already been destroyed."
               << static_cast<qint64>(reinterpret_cast<qintptr>(this)) << " - token: " << token;
}

void CallbackCommonBase::postCall(QObject* context, const std::shared_ptr<ICallback>& self,
                                  const std::shared_ptr<DeliveryMarker>& delivery, const CallBinder& bind)
{
    // The sender's destroyed() signal carries the call: at once when the context lives in this
    // thread, otherwise queued into the context's thread.
    auto guard = std::make_shared<PostedCall::ReleaseOnDestroy>();
    guard->delivery = delivery;
    auto* sender = new QObject;
    QObject::connect(sender, &QObject::destroyed, context, PostedCall{self, std::move(guard), &bind},
                     Qt::AutoConnection);
    delete sender;
}

void CallbackCommonBase::deliverCall(bool cleanupAfter, bool hasFunction, const CallBinder& bind)
{
    std::shared_ptr<ICallback> self = shared_from_this();

    QObject* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(contextState->mutex);
        if (contextState->isGone()) {
            warnContextDestroyed();
            return;
        }
        context = contextState->context.data();
    }
    {
        std::lock_guard<std::mutex> lock(removalMutex);
        if (removed)
            return;
        if (!hasFunction) {
            qWarning() << "Callback without function.";
            return;
        }
    }

    auto delivery = std::make_shared<DeliveryMarker>(self);
    QObject* marker = delivery->get();

    if (!context) {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> lock(removalMutex);
            if (!removed)
                call = bind();
        }
        if (call)
            call(); // an exception leaves the delivery; the marker object releases itself
        delivery->release();
    } else if (context->thread() == QThread::currentThread()) {
        // Same thread: the posted call runs at once, inside the sender's deletion.
        postCall(context, self, delivery, bind);
    } else {
        // Another thread: post while holding the context guard, so that a context dying right
        // now either sees the call queued (and drops it, which releases the marker) or has
        // already marked itself destroyed.
        std::lock_guard<std::mutex> lock(contextState->mutex);
        if (contextState->isGone()) {
            warnContextDestroyed();
            delivery->release();
        } else {
            postCall(context, self, delivery, bind);
        }
    }

    waitWhileRunning(marker);
    delivery.reset();

    if (cleanupAfter)
        doCleanup();
}

void CallbackCommonBase::clean(const std::function<void()>& whileGuarded)
{
    {
        std::lock_guard<std::mutex> lock(removalMutex);
        if (removed)
            return;
        removed = true;
        if (whileGuarded)
            whileGuarded();
    }
    // Deliveries whose posted call will now be skipped must not wait for it.
    {
        std::lock_guard<std::mutex> lock(runningMutex);
        running.clear();
    }
    runningCondition.notify_all();

    QList<std::function<void()>> actions;
    {
        std::lock_guard<std::mutex> lock(cleanups->mutex);
        cleanups->ran = true;
        actions = cleanups->actions.values();
        cleanups->actions.clear();
    }
    for (const auto& action : actions) {
        try {
            action();
        } catch (const std::exception& e) {
            qWarning() << "Callback cleanup action failed:" << e.what() << "- token:" << token;
        } catch (...) {
            qWarning() << "Callback cleanup action failed - token:" << token;
        }
    }
}

} // namespace orvane::common
