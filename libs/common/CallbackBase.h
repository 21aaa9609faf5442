#pragma once

#include "libs/common/CallbackCommonBase.h"

#include <functional>

namespace orvane::common {

namespace callback_detail {

// The function type of a payload, and how one call is bound: a copy of the function with a
// copy of the payload (nothing to copy for void).
template<typename T>
struct Invocation
{
    using Function = std::function<void(T)>;

    static std::function<void()> bind(const Function& function, const T& value)
    {
        return [function, copy = value]() mutable { function(std::move(copy)); };
    }
};

template<>
struct Invocation<void>
{
    using Function = std::function<void()>;

    static std::function<void()> bind(const Function& function) { return function; }
};

} // namespace callback_detail

// Adds the callback's function, guarded by the removal guard of the base.
template<typename T>
class CallbackBase : public CallbackCommonBase
{
public:
    using Function = typename callback_detail::Invocation<T>::Function;

    void releaseFunction() override { function = nullptr; }

protected:
    CallbackBase(Function function, const QUuid& token, QObject* context)
        : CallbackCommonBase(token, context)
        , function(std::move(function))
    {
    }

    Function copyFunction() const
    {
        std::lock_guard<std::mutex> lock(removalMutex);
        return function;
    }

    Function function;
};

} // namespace orvane::common
