#pragma once

#include "libs/tasks/TaggedTaskManager.h"
#include "libs/tasks/any.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace orvane::db {
class SavedPage;
}

namespace orvane::common {
class IDialogBase;
class IDockableWidgetBase;
class IPageBase;
class ITabBase;
class ITabPageBase;
}

namespace orvane::client {

// The value types of the UI factory's four binding maps.
using DialogFactory = std::function<common::IDialogBase*(const sqnd::any&)>;
using PageFactory = std::function<common::IPageBase*(const sqnd::any&)>;
using TabFactory = std::function<common::ITabBase*(common::ITabPageBase*, const sqnd::any&)>;
using DockableWidgetFactory = std::function<common::IDockableWidgetBase*(
    sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>*, const sqnd::any&)>;

// How the menu obtains a page: from its saved page and its page-argument map.
using SubmenuCreator = std::function<std::shared_ptr<common::IPageBase>(const db::SavedPage&, QMap<QString, QVariant>)>;

} // namespace orvane::client
