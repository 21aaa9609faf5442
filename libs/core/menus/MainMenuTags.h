#pragma once

// The keys of the main menus: empty types used only for their type index.
#define ORVANE_MAIN_MENU_TAGS(X) \
    X(MonitorMenu)               \
    X(SettingsMenu)              \
    X(UsersMenu)                 \
    X(AccessControlMenu)         \
    X(AdvancedControlMenu)       \
    X(AttendanceMenu)            \
    X(AdditionalMenu)            \
    X(UploadMenu)                \
    X(HelpMenu)

namespace orvane::client::core {

#define ORVANE_DECLARE_MAIN_MENU_TAG(Name) \
    struct Name                            \
    {                                      \
    };
ORVANE_MAIN_MENU_TAGS(ORVANE_DECLARE_MAIN_MENU_TAG)
#undef ORVANE_DECLARE_MAIN_MENU_TAG

} // namespace orvane::client::core
