#include "libs/core/screens/WizardPageBase.h"

#include <QLabel>

#include <typeinfo>

namespace orvane::client {

WizardPageBase::WizardPageBase(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                               sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* parentManager,
                               QLabel* validationLabel, QMap<QString, QVariant> pageArgs)
    : QWidget(nullptr)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>(parentManager, std::move(taskService))
    , validationLabel(validationLabel)
    , pageArgs(std::move(pageArgs))
{
}

WizardPageBase::~WizardPageBase()
{
    retire();
    finishManagedTasks();
}

// A stage has no interface of its own; its wizard dialog has.
std::type_index WizardPageBase::interfaceType() const
{
    return std::type_index(typeid(void));
}

void WizardPageBase::onPageEnter()
{
}

void WizardPageBase::onPageLeave()
{
}

void WizardPageBase::onReadOnlyChanged(bool)
{
}

bool WizardPageBase::preNextOperations()
{
    return true;
}

void WizardPageBase::postNextOperations()
{
}

bool WizardPageBase::prePreviousOperations()
{
    return true;
}

void WizardPageBase::postPreviousOperations()
{
}

bool WizardPageBase::preDetailsOperations()
{
    return true;
}

void WizardPageBase::postDetailsOperations()
{
}

bool WizardPageBase::preDiscardOperations()
{
    return true;
}

void WizardPageBase::postDiscardOperations()
{
}

std::shared_ptr<sqnd::common::AsyncTask> WizardPageBase::getAsyncValidationTask()
{
    return nullptr;
}

void WizardPageBase::setReadOnly(bool value)
{
    if (readOnly == value)
        return;
    readOnly = value;
    onReadOnlyChanged(value);
}

} // namespace orvane::client

#include "moc_WizardPageBase.cpp"
