#include "tests/support/ScreenHarness.h"

#include "libs/tasks/AsyncTask.h" // before the service headers: the task headers need this order
#include "libs/tasks/AsyncTaskService.h"

#include "app/ModuleProviderRegistration.h"
#include "libs/common/ServerConfiguration.h"
#include "libs/core/session/AuthContext.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/remote/RemoteServiceBase.h"

#include <QSettings>

namespace orvane::test {

ScreenHarness::ScreenHarness(QHash<QString, int> privileges)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    // Entity and relation types travel by their registered names (the application files them at start).
    static const bool filed = (db::ModelDescriptors::staticInit(), true);
    (void)filed;

    fakeServer.start();
    common::ServerConfiguration configuration;
    configuration.securityLevel = 0;
    configuration.address = QStringLiteral("127.0.0.1");
    configuration.port = fakeServer.httpPort();
    configuration.signalingPort = fakeServer.wsPort();
    remote::RemoteServiceBase::setConfig(configuration);
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("screen-test"));
    remote::RemoteServiceBase::setCurrentCompanyId(1);
    remote::RemoteServiceBase::initRemoteProxy();

    client::InjectorHelper::resetInstance();
    client::registerRemoteModuleProviders();
    client::registerClientModuleProvider();
    const std::shared_ptr<client::InjectorHelper> helper = client::InjectorHelper::getInstance({});
    helper->enterSessionScope();
    authContext()->setLoginData(QStringLiteral("screen-test"), QStringLiteral("tester"), 1, QStringLiteral("Admins"),
                                QString(), QString(), QString(), 1, QStringLiteral("Company"));
    setPrivileges(std::move(privileges));

    client::core::MessageBoxPresenter::setHandler([this](const client::core::MessageBoxPresenter::Request& request) {
        shown.append(request);
        client::core::MessageBoxPresenter::Answer answer;
        if (!scriptedAnswers.isEmpty())
            answer.button = scriptedAnswers.takeFirst();
        else if (request.defaultButton != QMessageBox::NoButton)
            answer.button = request.defaultButton;
        else
            answer.button = QMessageBox::Ok;
        return answer;
    });
}

ScreenHarness::~ScreenHarness()
{
    client::core::MessageBoxPresenter::setHandler({});
    if (const std::shared_ptr<sqnd::common::AsyncTaskService> tasks = taskService())
        tasks->shutdown(2000);
    client::InjectorHelper::getInstance({})->exitScope();
    client::InjectorHelper::resetInstance();
    remote::RemoteServiceBase::setCurrentToken(QString());
    remote::RemoteServiceBase::setCurrentCompanyId(-1);
    fakeServer.stop();
}

std::shared_ptr<sqnd::common::AsyncTaskService> ScreenHarness::taskService()
{
    return local<sqnd::common::AsyncTaskService>();
}

std::shared_ptr<client::core::IAuthContext> ScreenHarness::authContext()
{
    return local<client::core::IAuthContext>();
}

void ScreenHarness::setPrivileges(QHash<QString, int> privileges)
{
    if (auto* context = dynamic_cast<client::core::AuthContext*>(authContext().get()))
        context->setPrivileges(std::move(privileges));
}

void ScreenHarness::answerNextMessage(QMessageBox::StandardButton button)
{
    scriptedAnswers.append(button);
}

QStringList ScreenHarness::messageTexts() const
{
    QStringList texts;
    for (const client::core::MessageBoxPresenter::Request& request : shown)
        texts.append(request.text);
    return texts;
}

QString ScreenHarness::fileDialogAnswer()
{
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

} // namespace orvane::test
