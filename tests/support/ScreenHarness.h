#pragma once

#include "tests/support/FakeServer.h"

#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/injector/Named.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/resolveService.h"

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace sqnd::common {
class AsyncTaskService;
}

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::test {

// Everything a screen test needs around the screen: a fake server, the remote layer pointed at it,
// the real injector with its module providers in an open session of a logged-in operator, a
// privilege table, message boxes answered from a script (and recorded), and a settings directory
// of the test's own. One harness per test; it undoes all of it when it goes.
class ScreenHarness
{
public:
    // The privilege table: access level by privilege name.
    explicit ScreenHarness(QHash<QString, int> privileges = {});
    ~ScreenHarness();

    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    FakeServer& server() { return fakeServer; }

    // The client the injector binds for the remote service interface I.
    template <typename I>
    std::shared_ptr<I> remote()
    {
        return client::resolveService<sauce::Named<I, common::svctag::ServiceProxy>>();
    }
    // A local service of the injector (task service, auth context, ...).
    template <typename I>
    std::shared_ptr<I> local()
    {
        return client::resolveService<I>();
    }
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService();
    std::shared_ptr<client::core::IAuthContext> authContext();

    // Replaces the operator's privilege set (as a push of the server would).
    void setPrivileges(QHash<QString, int> privileges);

    // Message boxes: each is recorded and answered with the next scripted answer, else with the
    // box's default button (Ok when it has none).
    void answerNextMessage(QMessageBox::StandardButton button);
    QList<client::core::MessageBoxPresenter::Request> messages() const { return shown; }
    QStringList messageTexts() const;

    // File dialogs: the paths the next file dialogs answer with, in order (an empty text cancels).
    // The file-dialog double of the kit reads them through fileDialogAnswer.
    void answerNextFileDialog(const QString& path) { fileAnswers.append(path); }
    QString fileDialogAnswer();

    // The test's own settings directory (QSettings of the user scope live here).
    QString settingsDirectory() const { return settingsDir.path(); }

private:
    FakeServer fakeServer;
    QTemporaryDir settingsDir;
    QList<QMessageBox::StandardButton> scriptedAnswers;
    QList<client::core::MessageBoxPresenter::Request> shown;
    QStringList fileAnswers;
};

} // namespace orvane::test
