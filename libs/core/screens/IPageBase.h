#pragma once

#include "libs/core/screens/IUIComponentBase.h"
#include "libs/tasks/TaggedTaskManager.h"

#include <memory>
#include <typeindex>

class QWidget;

namespace orvane::db {
class SavedPage;
}

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::common {

// A page of the main window. The plain interface answers `interfaceType` with void; the
// page's typed base answers with its own interface.
class IPageBase : public virtual IUIComponentBase
{
public:
    // Loads the page and then builds it; the carrier's initializationFinished follows.
    virtual void initialize(const db::SavedPage& savedPage) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> loadData() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> reloadData() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> persist() = 0;
    virtual QWidget* widget() = 0;
    virtual void deinitialize() = 0;
    // Saves the pending changes; false when nothing was sent.
    virtual bool save() = 0;
    // Drops the pending changes and loads the page again.
    virtual void revert() = 0;
    virtual void updateToolBar() = 0;
    virtual bool isInitialized() const = 0;
    virtual bool canLeavePage() = 0;
    virtual bool getHasPendingManagedTask() const = 0;
    virtual sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* taskManager() = 0;

    std::type_index interfaceType() const override { return std::type_index(typeid(void)); }
};

} // namespace orvane::common
