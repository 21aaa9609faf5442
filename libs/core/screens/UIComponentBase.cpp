#include "libs/core/screens/UIComponentBase.h"

namespace orvane::client {

UIComponentBase::UIComponentBase() = default;

UIComponentBase::~UIComponentBase() = default;

bool UIComponentBase::hasChanges() const
{
    return changed;
}

// Validation joins with the validated bases; until then no change counts as invalid.
bool UIComponentBase::hasInvalidChanges() const
{
    return false;
}

void UIComponentBase::notifyChanged()
{
    changed = true;
}

void UIComponentBase::clearChanged()
{
    changed = false;
}

} // namespace orvane::client
