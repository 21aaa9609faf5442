#pragma once

#include "libs/core/screens/IUIComponentBase.h"

#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

class QWidget;

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::common {

// A screen part that a host docks into its own layout or that lives in a window of its own.
class IDockableWidgetBase : public virtual IUIComponentBase
{
public:
    virtual void initialize() = 0;
    virtual void initializeDocked() = 0;
    virtual void save(std::function<void(std::shared_ptr<sqnd::common::AsyncTask>)> onStarted,
                      std::shared_ptr<sqnd::common::AsyncTask> before) = 0;
    virtual void revert() = 0;
    virtual QWidget* widget() = 0;
    virtual QString getContainerTitle() const = 0;
    virtual bool needContainerHeader() const = 0;
    virtual bool needContainerButtonbox() const = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> loadData() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> reloadData() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> persist() = 0;
    virtual bool canClose() = 0;
    virtual void setContainer(QWidget* container) = 0;
    virtual void setWindowFocus() = 0;

    std::type_index interfaceType() const override { return std::type_index(typeid(void)); }
};

} // namespace orvane::common
