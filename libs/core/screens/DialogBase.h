#pragma once

#include "libs/core/screens/IDialogBase.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

namespace orvane::client {

// Base of every dialog. `initialize` runs addLocks, loadData, then (once the load task has
// finished) initModels and initUi, and then the carrier's initializationFinished.
// Still to come with the entity library: the edited and reference entity managers, the lock
// manager and the accept flow (validation, accepting, persist).
class DialogBase : public QDialog,
                   public UIComponentBase,
                   public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>,
                   public virtual common::IDialogBase
{
    Q_OBJECT

public:
    explicit DialogBase(QMap<QString, QVariant> pageArgs, QWidget* parent = nullptr);
    ~DialogBase() override;

    QDialog* dialog() override;
    void initialize() override;
    bool isInitialized() const override;

    const QMap<QString, QVariant>& getPageArgs() const { return pageArgs; }

protected:
    virtual void addLocks();
    // Null when the dialog has nothing to load.
    virtual std::shared_ptr<sqnd::common::AsyncTask> loadData();
    virtual void initModels();
    virtual void initUi();
    // A failed load closes the dialog unopened; the failure is logged.
    virtual void handleLoadDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task);

private:
    void finishInitialization();

    QMap<QString, QVariant> pageArgs;
    bool initialized = false;
    bool initializing = false;
};

} // namespace orvane::client
