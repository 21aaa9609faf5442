#pragma once

#include "libs/core/validation/ValidationRule.h"

#include <functional>

namespace orvane::client {

// Compares two values that getters read from the form; marks both widgets.
template<typename T>
class CompareValidationRule : public ValidationRule
{
public:
    enum Operator : int
    {
        Equal = 0,
        NotEqual = 1,
        Greater = 2,
        GreaterOrEqual = 3,
        Less = 4,
        LessOrEqual = 5
    };

    using Getter = std::function<T()>;

    CompareValidationRule(Getter left_, Getter right_, QWidget* first, QWidget* second, int operation_,
                          QString message, bool live = true, int severity = 0)
        : ValidationRule(std::move(message), live, severity)
        , left(std::move(left_))
        , right(std::move(right_))
        , operation(operation_)
    {
        affectWidget(first);
        affectWidget(second);
    }

    // A missing getter is the caller's error: std::bad_function_call.
    bool isValid() const override
    {
        const T a = left();
        const T b = right();
        switch (operation) {
        case Equal: return a == b;
        case NotEqual: return !(a == b);
        case Greater: return b < a;
        case GreaterOrEqual: return !(a < b);
        case Less: return a < b;
        case LessOrEqual: return !(b < a);
        default: return false;
        }
    }

private:
    Getter left;
    Getter right;
    int operation;
};

} // namespace orvane::client
