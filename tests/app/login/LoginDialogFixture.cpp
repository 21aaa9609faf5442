#include "tests/app/login/LoginDialogFixture.h"

#include "libs/core/session/ClientHookRegistry.h"
#include "libs/core/session/ClientPluginLoader.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/SingletonScope.h"
#include "libs/tasks/AsyncTaskService.h"
#include "tests/app/login/AuthenticationServiceDouble.h"

#include <QCoreApplication>
#include <QEvent>

namespace orvane::test {

void LoginDialogFixture::SetUp()
{
    folder = std::make_unique<QTemporaryDir>();
    previousSettings = orvane::common::DatabaseHelper::settings;
    orvane::common::DatabaseHelper::settings =
        std::make_shared<QSettings>(folder->filePath(QStringLiteral("servers.ini")), QSettings::IniFormat);
    QSettings().remove(QStringLiteral("DEFAULT_COMPANY"));
    QSettings().remove(QStringLiteral("lastLoggedInAdmin"));
    orvane::client::core::MessageBoxPresenter::setHandler(
        [this](const orvane::client::core::MessageBoxPresenter::Request& request) {
            questions.append(request.title + QStringLiteral(": ") + request.text);
            orvane::client::core::MessageBoxPresenter::Answer reply;
            reply.button = answer;
            return reply;
        });
}

void LoginDialogFixture::TearDown()
{
    dialog.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    orvane::client::core::MessageBoxPresenter::setHandler({});
    orvane::client::InjectorHelper::resetInstance();
    orvane::common::DatabaseHelper::settings = previousSettings;
}

LoginDialogFixture::InjectorFactory LoginDialogFixture::doubleInjector()
{
    return []() {
        sauce::Bindings bindings;
        bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
        bindings.bind<orvane::common::IAuthenticationService>()
            .named<orvane::common::svctag::ServiceProxy>()
            .in<sauce::SingletonScope>()
            .to<AuthenticationServiceDouble()>();
        bindings.bind<orvane::client::core::ClientPluginLoader>()
            .in<sauce::SingletonScope>()
            .to<orvane::client::core::ClientPluginLoader()>();
        bindings.bind<orvane::client::core::IClientHookRegistry>()
            .in<sauce::SingletonScope>()
            .to<orvane::client::core::ClientHookRegistry()>();
        return std::make_shared<sauce::Injector>(bindings);
    };
}

ExposedLoginDialog& LoginDialogFixture::makeDialog(InjectorFactory factory)
{
    orvane::client::InjectorHelper::resetInstance();
    orvane::client::InjectorHelper::getInstance(factory ? factory : doubleInjector());
    dialog = std::make_unique<ExposedLoginDialog>(&language,
                                                  [this](QLocale::Language switched) { switchedTo.append(switched); });
    return *dialog;
}

orvane::common::DatabaseNode LoginDialogFixture::serverEntry(const QString& name, const QString& address, int port,
                                                             int signalingPort, int securityLevel)
{
    orvane::common::DatabaseNode node;
    node.kind = orvane::common::DatabaseNode::ServerKind;
    node.securityLevel = securityLevel;
    node.name = name;
    node.address = address;
    node.port = port;
    node.signalingPort = signalingPort;
    return node;
}

void LoginDialogFixture::persist(const orvane::common::DatabaseNode& node)
{
    orvane::common::DatabaseHelper::persistDatabaseConnection(node);
}

} // namespace orvane::test
