// screenshot-main-window [output.png] [width height]
// Builds the main window for a stand-in operator who may open everything, opens the dashboard
// and saves the window as a PNG. Run it under a virtual X server (see docs/screenshots.md).

#include "libs/core/window/LoggedInAdminWidget.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/SingletonScope.h"
#include "shell/mainwindow/MainWindowOrvane.h"
#include "shell/menus/MenuRegistration.h"
#include "tests/shell/ShellDoubles.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString output = args.size() > 1 ? args.at(1) : QStringLiteral("main-window.png");
    const int width = args.size() > 3 ? args.at(2).toInt() : 1366;
    const int height = args.size() > 3 ? args.at(3).toInt() : 768;

    orvane::client::InjectorHelper::getInstance([]() {
        sauce::Bindings bindings;
        bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
        return std::make_shared<sauce::Injector>(bindings);
    });
    auto taskService =
        orvane::client::InjectorHelper::getInstance({})->getInjector()->get<sqnd::common::AsyncTaskService>();

    orvane::client::registerMenus();
    using namespace orvane::common;
    shelldoubles::bindTestPages<IDashboardPage>();
    // No box may wait for a person here.
    orvane::client::core::MessageBoxPresenter::setHandler(
        [](const orvane::client::core::MessageBoxPresenter::Request&) { return orvane::client::core::MessageBoxPresenter::Answer(); });
    orvane::client::LoggedInAdminWidget::SHOW_COMPANY_BUTTON = true;

    int language = QLocale::English;
    auto* window = new orvane::client::MainWindowOrvane(
        std::make_shared<shelldoubles::FakeMonitorService>(), std::make_shared<shelldoubles::FakeSettingsService>(taskService),
        std::make_shared<shelldoubles::FakeAdditionalService>(), std::make_shared<shelldoubles::FakeUploadService>(taskService),
        std::make_shared<shelldoubles::FakeStylesheetLoader>(), std::make_shared<shelldoubles::FakeAuthContext>(),
        std::make_shared<shelldoubles::FakeAdminPreferences>(), std::make_shared<shelldoubles::FakeAlertsManager>(),
        std::make_shared<shelldoubles::FakeTaskRegistry>(), std::make_shared<shelldoubles::FakeClientHookRegistry>(),
        &language, false);

    int status = 1;
    QTimer::singleShot(1500, [&]() {
        window->showNormal();
        window->resize(width, height);
        QTimer::singleShot(500, [&]() {
            const bool saved = window->grab().save(output, "PNG");
            QTextStream(stdout) << (saved ? "Saved " : "Could not save ") << output << "\n";
            status = saved ? 0 : 1;
            app.quit();
        });
    });
    app.exec();
    delete window;
    return status;
}
