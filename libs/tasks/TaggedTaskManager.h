#pragma once

#include "libs/tasks/AbstractTaskManager.h"
#include "libs/tasks/TaskManagerPolicies.h"

namespace sqnd::common {

// A task manager as it is handed around under a tag (WaitOnExitEnabled or WaitOnExitDisabled);
// every concrete manager shares one AbstractTaskManager base.
template <typename Tag>
class TaggedTaskManager : public virtual AbstractTaskManager
{
public:
    ~TaggedTaskManager() override = default;

protected:
    TaggedTaskManager() = default;
};

} // namespace sqnd::common
