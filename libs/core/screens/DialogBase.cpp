#include "libs/core/screens/DialogBase.h"

#include "libs/core/screens/IDialogBaseMeta.h"
#include "libs/core/screens/continueOn.h"
#include "libs/injector/TypeName.h"
#include "libs/tasks/AsyncTask.h"

#include <QMetaObject>
#include <QtDebug>

namespace orvane::client {

DialogBase::DialogBase(QMap<QString, QVariant> pageArgs, QWidget* parent)
    : QDialog(parent)
    , pageArgs(std::move(pageArgs))
{
    replaceCarrier(new common::details::IDialogBaseMeta());
}

DialogBase::~DialogBase()
{
    finishManagedTasks();
}

QDialog* DialogBase::dialog()
{
    return this;
}

void DialogBase::initialize()
{
    if (initialized || initializing)
        return;
    initializing = true;
    addLocks();
    std::shared_ptr<sqnd::common::AsyncTask> task = loadData();
    if (!task) {
        finishInitialization();
        return;
    }
    task->onFinished(core::continueOn(this, [](DialogBase* self, std::shared_ptr<sqnd::common::AsyncTask>) {
        self->finishInitialization();
    }));
    task->onFailed(core::continueOn(this, [](DialogBase* self, std::shared_ptr<sqnd::common::AsyncTask> failed) {
        self->initializing = false;
        self->handleLoadDataFailure(failed);
    }));
    task->runManaged(this);
}

bool DialogBase::isInitialized() const
{
    return initialized;
}

void DialogBase::addLocks()
{
}

std::shared_ptr<sqnd::common::AsyncTask> DialogBase::loadData()
{
    return nullptr;
}

void DialogBase::initModels()
{
}

void DialogBase::initUi()
{
}

void DialogBase::handleLoadDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task)
{
    QString reason = QStringLiteral("unknown failure");
    if (task && task->getStoredException()) {
        try {
            task->throwStoredException();
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
        } catch (...) {
        }
    }
    qWarning().noquote() << "Loading the data of" << QString::fromStdString(sauce::detail::TypeName::of(typeid(*this)))
                         << "failed:" << reason;
    reject();
}

void DialogBase::finishInitialization()
{
    initModels();
    initUi();
    initializing = false;
    initialized = true;
    QMetaObject::invokeMethod(carrierObject(), "initializationFinished", Qt::DirectConnection);
}

} // namespace orvane::client

#include "moc_DialogBase.cpp"
