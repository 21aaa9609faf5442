#pragma once

#include "libs/core/screens/UIComponentBase.h"
#include "libs/core/screens/ValidatedBase.h"
#include "libs/tasks/TaskManager.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

#include <QLabel>

namespace orvane::client {

class EntityManager;

// One stage's page of a wizard. The wizard calls onPageEnter/onPageLeave when the page becomes
// current or stops being so, and the pre- and post-steps around its buttons (a false pre-step
// keeps the wizard where it is). The page shows its validation messages in the wizard's label.
class WizardPageBase : public QWidget,
                       public UIComponentBase,
                       public ValidatedBase,
                       public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>
{
    Q_OBJECT

public:
    WizardPageBase(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                   sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* parentManager,
                   QLabel* validationLabel, QMap<QString, QVariant> pageArgs);
    ~WizardPageBase() override;

    std::type_index interfaceType() const override;

    virtual void onPageEnter();
    virtual void onPageLeave();
    virtual void onReadOnlyChanged(bool readOnly);
    virtual bool preNextOperations();
    virtual void postNextOperations();
    virtual bool prePreviousOperations();
    virtual void postPreviousOperations();
    virtual bool preDetailsOperations();
    virtual void postDetailsOperations();
    virtual bool preDiscardOperations();
    virtual void postDiscardOperations();
    // A check that needs the server before the wizard moves on; null when there is none.
    virtual std::shared_ptr<sqnd::common::AsyncTask> getAsyncValidationTask();

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly; }
    QLabel* getValidationLabel() const { return validationLabel; }
    const QMap<QString, QVariant>& getPageArgs() const { return pageArgs; }
    std::shared_ptr<EntityManager> getEntityManager() const { return entityManager; }
    void setEntityManager(std::shared_ptr<EntityManager> manager) { entityManager = std::move(manager); }

protected:
    sqnd::common::AbstractTaskManager* componentTaskManager() override
    {
        return static_cast<sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>*>(this);
    }
    QWidget* componentWidget() override { return this; }

private:
    QPointer<QLabel> validationLabel;
    QMap<QString, QVariant> pageArgs;
    std::shared_ptr<EntityManager> entityManager;
    bool readOnly = false;
};

} // namespace orvane::client
