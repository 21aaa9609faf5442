#pragma once

#include "libs/core/screens/IUIComponentBase.h"

#include <memory>
#include <typeindex>

class QWidget;

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::common {

class ITabPageBase;

// A tab inside a tabbed page.
class ITabBase : public virtual IUIComponentBase
{
public:
    virtual std::shared_ptr<sqnd::common::AsyncTask> loadData() = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> reloadData() = 0;
    virtual QWidget* widget() = 0;
    virtual ITabPageBase* page() const = 0;

    std::type_index interfaceType() const override { return std::type_index(typeid(void)); }
};

} // namespace orvane::common
