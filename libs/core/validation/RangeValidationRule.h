#pragma once

#include "libs/core/validation/ValidationRule.h"

#include <functional>

namespace orvane::client {

// A value read from the form must lie between two bounds; each side is inclusive (0),
// exclusive (1) or not checked (any other mode).
template<typename T>
class RangeValidationRule : public ValidationRule
{
public:
    enum Mode : int
    {
        Inclusive = 0,
        Exclusive = 1
    };

    using Getter = std::function<T()>;

    RangeValidationRule(T lower_, T upper_, int lowerMode_, int upperMode_, Getter value_, QWidget* widget,
                        QString message, bool live = true, int severity = 0)
        : ValidationRule(std::move(message), live, severity)
        , lower(std::move(lower_))
        , upper(std::move(upper_))
        , lowerMode(lowerMode_)
        , upperMode(upperMode_)
        , value(std::move(value_))
    {
        affectWidget(widget);
    }

    bool isValid() const override
    {
        const T current = value();
        const bool lowerOk = lowerMode == Inclusive ? !(current < lower) : lowerMode == Exclusive ? lower < current : true;
        const bool upperOk = upperMode == Inclusive ? !(upper < current) : upperMode == Exclusive ? current < upper : true;
        return lowerOk && upperOk;
    }

private:
    T lower;
    T upper;
    int lowerMode;
    int upperMode;
    Getter value;
};

} // namespace orvane::client
