#pragma once

namespace orvane::client {

// The four kinds of screens the UI factory builds.
enum class ScreenFamily
{
    Dialog,
    Page,
    Tab,
    DockableWidget
};

} // namespace orvane::client
