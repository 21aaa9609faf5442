#include "libs/core/screens/UIComponentBase.h"

#include "libs/common/APIException.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/injector/TypeName.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AbstractTaskManager.h"
#include "libs/tasks/AsyncTask.h"

#include <QCoreApplication>
#include <QtDebug>

namespace orvane::client {

const char* const UIComponentBase::CommunicationErrorText = "An error occurred while communicating with the server.";
const char* const UIComponentBase::ImmediateUploadSettingsKey = "ImmediateUpload";

UIComponentBase::UIComponentBase()
    : life(std::make_shared<LifeState>())
{
}

UIComponentBase::~UIComponentBase()
{
    retire();
}

bool UIComponentBase::hasChanges() const
{
    return changed;
}

// Validation joins with the validated bases; until then no change counts as invalid.
bool UIComponentBase::hasInvalidChanges() const
{
    return false;
}

void UIComponentBase::notifyChanged()
{
    changed = true;
}

void UIComponentBase::clearChanged()
{
    changed = false;
}

std::shared_ptr<core::IAuthContext> UIComponentBase::getAuthContext()
{
    if (!authContext)
        authContext = resolveService<core::IAuthContext>();
    return authContext;
}

QString UIComponentBase::failureText(const std::exception_ptr& failure)
{
    if (const auto api = common::APIException::extractFromExceptionPtr(failure))
        if (!api->second.isEmpty())
            return api->second;
    return QCoreApplication::translate("orvane::client::UIComponentBase", CommunicationErrorText);
}

void UIComponentBase::showFailure(const QString& what, const std::exception_ptr& failure)
{
    QString detail = QStringLiteral("unknown failure");
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            detail = QString::fromUtf8(e.what());
        } catch (...) {
        }
    }
    qWarning().noquote() << what << "of" << QString::fromStdString(sauce::detail::TypeName::of(typeid(*this)))
                         << "failed:" << detail;
    core::MessageBoxPresenter::warning(componentWidget(), QCoreApplication::translate("orvane::client::UIComponentBase", "Error"),
                                       failureText(failure));
}

void UIComponentBase::handleLoadDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task)
{
    showFailure(QStringLiteral("Loading the data"), task ? task->getStoredException() : nullptr);
}

void UIComponentBase::handleSaveDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task)
{
    showFailure(QStringLiteral("Saving the data"), task ? task->getStoredException() : nullptr);
}

void UIComponentBase::onFailedLockHandler(const QStringList& holders)
{
    const QString title = QCoreApplication::translate("orvane::client::UIComponentBase", "Resource is locked");
    QString text = QCoreApplication::translate("orvane::client::UIComponentBase",
                                               "The data is being edited by another operator. Try again later.");
    if (!holders.isEmpty())
        text += QLatin1Char('\n') + holders.join(QStringLiteral(", "));
    qWarning().noquote() << "Locks refused for" << QString::fromStdString(sauce::detail::TypeName::of(typeid(*this)))
                         << "held by:" << holders.join(QStringLiteral(", "));
    core::MessageBoxPresenter::warning(componentWidget(), title, text);
}

int UIComponentBase::currentLoadNumber() const
{
    return life->loadNumber;
}

void UIComponentBase::retire()
{
    if (life)
        life->retired = true;
}

bool UIComponentBase::isRetired() const
{
    return life->retired;
}

std::shared_ptr<sqnd::common::AsyncTask> UIComponentBase::runManagedTask(
    const std::shared_ptr<sqnd::common::AsyncTask>& task, sqnd::common::ManagedTaskBehaviour behaviour)
{
    if (!task)
        return nullptr;
    task->onFailed(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask> failed) {
                       showFailure(QStringLiteral("A task"), failed->getStoredException());
                   }),
                   true);
    return task->runManaged(componentTaskManager(), std::nullopt, behaviour);
}

void UIComponentBase::startLoad(const std::function<std::shared_ptr<sqnd::common::AsyncTask>()>& make,
                                std::function<void()> finished, std::function<void()> failed)
{
    const int number = ++life->loadNumber;
    reloading = true;
    std::shared_ptr<sqnd::common::AsyncTask> task = make ? make() : nullptr;
    if (!task) {
        loadEnded(number);
        if (finished)
            finished();
        runDeferredReload();
        return;
    }
    std::weak_ptr<LifeState> weak = life;
    auto current = [weak, number]() {
        const std::shared_ptr<LifeState> state = weak.lock();
        return state && !state->retired && state->loadNumber == number;
    };
    task->onFinished(
        [this, current, number, finished](std::shared_ptr<sqnd::common::AsyncTask>) {
            if (!current())
                return;
            loadEnded(number);
            if (finished)
                finished();
            runDeferredReload();
        },
        true);
    task->onFailed(
        [this, current, number, failed](std::shared_ptr<sqnd::common::AsyncTask> ended) {
            if (!current())
                return;
            loadEnded(number);
            handleLoadDataFailure(ended);
            if (failed)
                failed();
        },
        true);
    // Cancelled, timed out or ended by the library: nothing to show, but the load is over.
    task->onEnded(
        [this, current, number](std::shared_ptr<sqnd::common::AsyncTask>, bool) {
            if (current())
                loadEnded(number);
        },
        true);
    task->runManaged(componentTaskManager());
}

void UIComponentBase::loadEnded(int number)
{
    if (life->loadNumber == number)
        reloading = false;
}

void UIComponentBase::refresh()
{
    startLoad([this]() { return createReloadTask(); }, [this]() { reloadFinished(); });
}

void UIComponentBase::reloadOnPush()
{
    if (editing || hasChanges()) {
        reloadAfterEdit = true;
        return;
    }
    if (reloading) {
        reloadAfterReload = true;
        return;
    }
    refresh();
}

void UIComponentBase::setEditing(bool open)
{
    editing = open;
    if (open || !reloadAfterEdit || hasChanges())
        return;
    reloadAfterEdit = false;
    reloadOnPush();
}

void UIComponentBase::dropDeferredReload()
{
    reloadAfterEdit = false;
    reloadAfterReload = false;
}

void UIComponentBase::runDeferredReload()
{
    if (!reloadAfterReload || reloading)
        return;
    reloadAfterReload = false;
    reloadOnPush();
}

} // namespace orvane::client
