#pragma once

#include "libs/core/screens/ITabPageBase.h"
#include "libs/core/screens/PageBase.h"

#include <QList>

namespace orvane::common {
class ITabBase;
}

namespace orvane::client {

// A page of tabs. Its tabs come from UIFactory::createTab with this page as their host.
class TabPageBase : public PageBase, public virtual common::ITabPageBase
{
    Q_OBJECT

public:
    TabPageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
                std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs);
    ~TabPageBase() override;

    QList<common::ITabBase*> getTabs() const { return tabs; }

protected:
    void addTab(common::ITabBase* tab);

private:
    QList<common::ITabBase*> tabs;
};

} // namespace orvane::client
