#pragma once

namespace sqnd::common {

// Policy tags of task managers.
struct WaitOnExitEnabledRoot // a screen that waits for its tasks when it closes (pages, dialogs)
{
};
struct WaitOnExitEnabledChild // a part of a screen (tabs, wizard pages, dockables); its tasks also count for its parent
{
};
struct CancellableOnly // cancels its tasks when it closes, never waits (dashboard tiles, the main window)
{
};

// Tags under which managers are handed around: one that waits on exit, and one that does not.
struct WaitOnExitEnabled
{
};
struct WaitOnExitDisabled
{
};

} // namespace sqnd::common
