#pragma once

#include "libs/common/CallbackCleaner.h"

namespace orvane::common {

template<typename T>
class Callback;

// The cleaner of a callback of payload T; adds nothing to the base.
template<typename T>
class TypedCallbackCleaner : public CallbackCleaner
{
public:
    explicit TypedCallbackCleaner(std::shared_ptr<Callback<T>> callback)
        : CallbackCleaner(std::move(callback))
    {
    }
};

} // namespace orvane::common
