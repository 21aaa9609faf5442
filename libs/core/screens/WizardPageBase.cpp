#include "libs/core/screens/WizardPageBase.h"

#include <typeinfo>

namespace orvane::client {

WizardPageBase::WizardPageBase(std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QWidget* parent,
                               QString label, QMap<QString, QVariant> pageArgs)
    : QWidget(parent)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>(nullptr, std::move(taskService))
    , label(std::move(label))
    , pageArgs(std::move(pageArgs))
{
}

WizardPageBase::~WizardPageBase()
{
    finishManagedTasks();
}

// A stage has no interface of its own; its wizard dialog has.
std::type_index WizardPageBase::interfaceType() const
{
    return std::type_index(typeid(void));
}

} // namespace orvane::client

#include "moc_WizardPageBase.cpp"
