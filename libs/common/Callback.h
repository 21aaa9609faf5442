#pragma once

#include "libs/common/CallbackBase.h"
#include "libs/common/TypedCallbackCleaner.h"

#include <QDebug>

namespace orvane::common {

namespace callback_detail {

inline void logCallbackCreated(const void* callback, const QUuid& token)
{
    qDebug() << "Callback created: " << static_cast<qint64>(reinterpret_cast<qintptr>(callback)) << " - token: "
             << token;
}

} // namespace callback_detail

// A server callback over payload T. Its deliveries run the function in the thread of the
// context object (or in the delivering thread without one) and return once it has run.
// deliver(), invoke() and callWithFunction() are one operation under the names its callers use.
template<typename T>
class Callback : public CallbackBase<T>
{
public:
    using Function = typename CallbackBase<T>::Function;

    Callback(Function function, const QUuid& token, QObject* context)
        : CallbackBase<T>(std::move(function), token, context)
    {
        callback_detail::logCallbackCreated(this, token);
    }

    ~Callback() override
    {
        this->clean([this] { this->function = nullptr; });
    }

    // Delivers with a copy of the callback's own function.
    void call(const T& value, bool cleanupAfter) { deliver(value, cleanupAfter, this->copyFunction()); }

    // The payload must stay valid until the call returns; the function receives its own copy.
    void deliver(const T& value, bool cleanupAfter, Function function)
    {
        this->deliverCall(cleanupAfter, static_cast<bool>(function),
                          [&value, &function] { return callback_detail::Invocation<T>::bind(function, value); });
    }

    void invoke(const T& value, bool cleanupAfter, Function function)
    {
        deliver(value, cleanupAfter, std::move(function));
    }

    void callWithFunction(const T* value, bool cleanupAfter, Function function)
    {
        deliver(*value, cleanupAfter, std::move(function));
    }

    std::shared_ptr<CallbackCleaner> makeCleaner()
    {
        return std::make_shared<TypedCallbackCleaner<T>>(std::dynamic_pointer_cast<Callback<T>>(this->shared_from_this()));
    }
};

template<>
class Callback<void> : public CallbackBase<void>
{
public:
    using Function = CallbackBase<void>::Function;

    Callback(Function function, const QUuid& token, QObject* context)
        : CallbackBase<void>(std::move(function), token, context)
    {
        callback_detail::logCallbackCreated(this, token);
    }

    ~Callback() override
    {
        clean([this] { function = nullptr; });
    }

    void call(bool cleanupAfter) { deliver(cleanupAfter, copyFunction()); }

    void deliver(bool cleanupAfter, Function function)
    {
        deliverCall(cleanupAfter, static_cast<bool>(function),
                    [&function] { return callback_detail::Invocation<void>::bind(function); });
    }

    void invoke(bool cleanupAfter, Function function) { deliver(cleanupAfter, std::move(function)); }

    void callWithFunction(const void*, bool cleanupAfter, Function function)
    {
        deliver(cleanupAfter, std::move(function));
    }

    std::shared_ptr<CallbackCleaner> makeCleaner()
    {
        return std::make_shared<TypedCallbackCleaner<void>>(std::dynamic_pointer_cast<Callback<void>>(shared_from_this()));
    }
};

} // namespace orvane::common
