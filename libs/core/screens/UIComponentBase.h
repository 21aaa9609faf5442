#pragma once

#include "libs/core/screens/IUIComponentBase.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ManagedTaskBehaviour.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace sqnd::common {
class AbstractTaskManager;
}

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::client {

// What every screen class shares: the change flag, the failure handlers and the numbered
// reloads. A screen's data arrives only through loads that this part numbers: the result of a
// load that a newer one superseded is dropped, and nothing reaches a screen that is gone.
class UIComponentBase : public virtual common::IUIComponentBase
{
public:
    static const char* const CommunicationErrorText;
    static const char* const ImmediateUploadSettingsKey;

    UIComponentBase();
    ~UIComponentBase() override;

    bool hasChanges() const override;
    bool hasInvalidChanges() const override;
    void notifyChanged() override;
    void clearChanged() override;

    // The operator's session context, resolved from the injector when first asked.
    std::shared_ptr<core::IAuthContext> getAuthContext();

    // The text shown for a failed task: the server's message when it sent one, else the
    // generic communication error.
    static QString failureText(const std::exception_ptr& failure);

    // One message and one warning line for a failed load; the screen stays usable and can be
    // loaded again.
    virtual void handleLoadDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task);
    // One message for a failed save; the edits stay as they were.
    virtual void handleSaveDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task);
    // The locks could not be taken: names the operators who hold the resources.
    virtual void onFailedLockHandler(const QStringList& holders);

    // Starts a numbered reload now (two calls send two requests; only the newer result counts).
    void refresh();
    // A push about the screen's data: reloads now, or once after the running edit or reload.
    void reloadOnPush();
    // An editor of the screen opened or closed; closing runs a reload that a push deferred.
    void setEditing(bool open);
    bool isEditing() const { return editing; }
    bool isReloading() const { return reloading; }
    // The number of the newest load started so far.
    int currentLoadNumber() const;

    // Continues a load task on its typed result, but only while the screen exists and the load
    // is still the newest one; the task is handed back for further chaining.
    template <typename T>
    using Apply = typename sqnd::common::details::TypeIdentity<std::function<void(T)>>::type;

    template <typename T>
    std::shared_ptr<sqnd::common::AsyncFunction<T>> continueLoad(sqnd::common::AsyncFunction<T>* task, Apply<T> apply);
    template <typename T>
    std::shared_ptr<sqnd::common::AsyncFunction<T>> continueLoad(const std::shared_ptr<sqnd::common::AsyncFunction<T>>& task,
                                                                 Apply<T> apply)
    {
        return continueLoad<T>(task.get(), std::move(apply));
    }

    // Runs a task under the screen's task manager; when it fails, the failure message is shown once.
    std::shared_ptr<sqnd::common::AsyncTask> runManagedTask(
        const std::shared_ptr<sqnd::common::AsyncTask>& task,
        sqnd::common::ManagedTaskBehaviour behaviour = sqnd::common::ManagedTaskBehaviour::WaitOnExit);

    // A step that runs only while the screen exists; for continuations of the screen's tasks.
    template <typename Step>
    auto whileAlive(Step step) const
    {
        std::weak_ptr<LifeState> weak = life;
        return [weak, step = std::move(step)](auto&&... arguments) {
            const std::shared_ptr<LifeState> state = weak.lock();
            if (state && !state->retired)
                step(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    // The task of a reload; the bases answer with their reloadData.
    virtual std::shared_ptr<sqnd::common::AsyncTask> createReloadTask() { return nullptr; }
    // Runs after the newest reload has finished.
    virtual void reloadFinished() {}
    virtual sqnd::common::AbstractTaskManager* componentTaskManager() { return nullptr; }
    // The parent of the screen's messages.
    virtual QWidget* componentWidget() { return nullptr; }

    // Numbers the load that `make` creates (continueLoad inside it sees the new number), runs it
    // and calls `finished` when it is still the newest one when it ends well. A failure of the
    // newest load goes to handleLoadDataFailure; `failed` runs after it.
    void startLoad(const std::function<std::shared_ptr<sqnd::common::AsyncTask>()>& make,
                   std::function<void()> finished, std::function<void()> failed = {});

    // Called first by the destructor of each screen base: from here on no continuation of the
    // screen runs, not even those its task manager still waits for.
    void retire();
    bool isRetired() const;

    // Drops a reload that a push deferred (a revert or a save reloads anyway).
    void dropDeferredReload();

    void showFailure(const QString& what, const std::exception_ptr& failure);

private:
    struct LifeState
    {
        bool retired = false;
        int loadNumber = 0;
    };

    void loadEnded(int number);
    void runDeferredReload();

    std::shared_ptr<LifeState> life;
    std::shared_ptr<core::IAuthContext> authContext;
    bool changed = false;
    bool editing = false;
    bool reloading = false;
    bool reloadAfterEdit = false;
    bool reloadAfterReload = false;
};

template <typename T>
std::shared_ptr<sqnd::common::AsyncFunction<T>> UIComponentBase::continueLoad(sqnd::common::AsyncFunction<T>* task,
                                                                              Apply<T> apply)
{
    std::weak_ptr<LifeState> weak = life;
    const int number = life->loadNumber;
    return sqnd::common::continueAsAsyncFunction<T>(
        task,
        [weak, number, apply = std::move(apply)](T value) {
            const std::shared_ptr<LifeState> state = weak.lock();
            if (!state || state->retired || state->loadNumber != number || !apply)
                return;
            apply(std::move(value));
        },
        true);
}

} // namespace orvane::client
