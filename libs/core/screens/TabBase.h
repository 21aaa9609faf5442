#pragma once

#include "libs/core/screens/ITabBase.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QWidget>

namespace orvane::client {

// Base of every tab: a child widget of its page whose tasks also count for the page.
class TabBase : public QWidget,
                public UIComponentBase,
                public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>,
                public virtual common::ITabBase
{
    Q_OBJECT

public:
    explicit TabBase(common::ITabPageBase* page);
    ~TabBase() override;

    std::shared_ptr<sqnd::common::AsyncTask> loadData() override;
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override;
    QWidget* widget() override;
    common::ITabPageBase* page() const override;

private:
    common::ITabPageBase* hostPage = nullptr;
};

} // namespace orvane::client
