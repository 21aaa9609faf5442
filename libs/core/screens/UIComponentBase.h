#pragma once

#include "libs/core/screens/IUIComponentBase.h"

namespace orvane::client {

// What every screen class shares: the change flag behind the change-tracking operations.
class UIComponentBase : public virtual common::IUIComponentBase
{
public:
    UIComponentBase();
    ~UIComponentBase() override;

    bool hasChanges() const override;
    bool hasInvalidChanges() const override;
    void notifyChanged() override;
    void clearChanged() override;

private:
    bool changed = false;
};

} // namespace orvane::client
