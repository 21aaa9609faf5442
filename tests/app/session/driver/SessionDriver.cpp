#include "tests/app/session/driver/SessionDriver.h"

#include "app/OrvaneApplication.h"
#include "app/login/AbstractLoginDialog.h"
#include "app/session/ReconnectionController.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/window/IMainWindow.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/resolveService.h"
#include "libs/core/menus/MainMenu.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/screens/PageShortcut.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/core/factory/normalizedTypeName.h"
#include "tests/shell/ShellDoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace orvane::test {

namespace sessiondriverdetail {

const QString connectionLost = QStringLiteral("The connection with the server was lost.");

// The session's main window, when one is shown (looked up without asking the injector, which would build one).
client::core::IMainWindow* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<client::core::IMainWindow*>(widget))
            return window;
    return nullptr;
}

client::AbstractLoginDialog* visibleLoginDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<client::AbstractLoginDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

std::optional<std::type_index> pageKey(const QString& name)
{
    return client::core::MenuRegistry::findByTypeName("orvane::common::" + name.toStdString());
}

} // namespace sessiondriverdetail

SessionDriver::SessionDriver(client::OrvaneApplication& application, QStringList actions, std::optional<TypedLogin> typedLogin)
    : QObject(&application)
    , application(application)
    , actions(std::move(actions))
    , typedLogin(std::move(typedLogin))
{
    using namespace sessiondriverdetail;
    shelldoubles::bindTestPages<common::IDashboardPage, common::IEventListPage>();
    const bool skipWelcome = this->actions.removeAll(QStringLiteral("no-welcome")) > 0;
    // Nobody is there to answer the window's boxes.
    client::core::MessageBoxPresenter::setHandler([skipWelcome](const client::core::MessageBoxPresenter::Request& request) {
        qDebug().noquote() << "DRIVER: box answered:" << request.title;
        client::core::MessageBoxPresenter::Answer answer;
        answer.checked = skipWelcome && !request.checkBoxText.isEmpty();
        return answer;
    });
    // Reconnection cycles of seconds instead of minutes.
    if (this->actions.removeAll(QStringLiteral("fast-reconnect")) > 0) {
        if (auto* reconnection = application.findChild<client::ReconnectionController*>())
            reconnection->setTimings(500, 3000);
    }
    auto* watcher = new QTimer(this);
    connect(watcher, &QTimer::timeout, this, &SessionDriver::watch);
    watcher->start(100);
    if (this->typedLogin) {
        auto* typist = new QTimer(this);
        connect(typist, &QTimer::timeout, this, &SessionDriver::playLoginDialog);
        typist->start(100);
    }
    connect(&application, &client::core::OrvaneApplicationBase::loggedIn, this, &SessionDriver::onSessionStarted);
    connect(&application, &client::OrvaneApplication::databaseError, this,
            [](const QString& message) { qDebug().noquote() << "DRIVER: database error:" << message; });
    connect(&application, &client::OrvaneApplication::companyChangeRequested, this, [this] {
        QTimer::singleShot(1000, this, &SessionDriver::chooseCompanyAgain);
    });
}

void SessionDriver::onSessionStarted()
{
    qDebug().noquote() << "DRIVER: session started, main window open:"
                       << (sessiondriverdetail::shownMainWindow() ? "yes" : "no");
    windowReady = false;
    // A company change at once, while the session's data is still on the way.
    if (!actions.isEmpty() && actions.first() == QLatin1String("company-now")) {
        actions.removeFirst();
        qDebug().noquote() << "DRIVER: performing company-now";
        QTimer::singleShot(0, &application, &client::OrvaneApplication::companyChangeRequested);
    }
}

void SessionDriver::reportChange(QString& last, const QString& now)
{
    if (now == last)
        return;
    last = now;
    qDebug().noquote() << now;
}

// Reports what the operator sees whenever it changes.
void SessionDriver::watch()
{
    using namespace sessiondriverdetail;
    // Boxes shown outside the window's presenter (connection errors) are closed like a person would.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible()) {
            qDebug().noquote() << "DRIVER: box closed:" << box->text();
            box->close();
        }
    }
    client::AbstractLoginDialog* dialog = visibleLoginDialog();
    QString loginMessage;
    if (dialog)
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == connectionLost)
                loginMessage = QStringLiteral("DRIVER: login dialog says: ") + connectionLost;
    reportChange(lastLoginMessage, loginMessage);

    client::core::IMainWindow* window = shownMainWindow();
    auto* menu = window ? window->widget()->findChild<client::MainMenu*>() : nullptr;
    if (window != reportedWindow) {
        // Each window is reported from its start.
        reportedWindow = window;
        windowReady = false;
        lastAreas.clear();
        lastEntries.clear();
        lastPage.clear();
    }
    if (!window || !menu) {
        windowReady = false;
        loginDialogVisibleInSession = false;
        return;
    }
    const bool dialogNow = dialog != nullptr;
    if (dialogNow && !loginDialogVisibleInSession)
        qDebug().noquote() << "DRIVER: login dialog visible during the session";
    loginDialogVisibleInSession = dialogNow;
    const bool minimized = window->widget()->windowState() & Qt::WindowMinimized;
    if (windowMinimized && !minimized)
        qDebug().noquote() << "DRIVER: main window restored";
    windowMinimized = minimized;

    QStringList areas;
    QStringList entries;
    for (const std::type_index& area : menu->visibleMainMenus()) {
        QToolButton* button = menu->mainMenuButton(area);
        areas << (button ? button->text().simplified() : QStringLiteral("?"));
        for (const std::type_index& page : menu->visibleEntries(area))
            entries << QString::fromStdString(client::core::normalizedTypeName(page)).section(QStringLiteral("::"), -1);
    }
    reportChange(lastAreas, QStringLiteral("DRIVER: main menu areas: ") + areas.join(QStringLiteral(" | ")));
    reportChange(lastEntries, QStringLiteral("DRIVER: menu entries: ") + entries.join(QLatin1Char(' ')) + QLatin1Char(' '));
    const auto page = window->getCurrentPage();
    reportChange(lastPage, QStringLiteral("DRIVER: current page: ")
                               + (page ? QString::fromStdString(client::core::normalizedTypeName(page->interfaceType()))
                                             .section(QStringLiteral("::"), -1)
                                       : QStringLiteral("none")));
    // The window finishes from the event loop and follows the privilege set when it comes; the script
    // starts once both have settled.
    const auto authContext =
        client::resolveService<client::core::IAuthContext>(client::InjectorHelper::getInstance({}));
    if (!windowReady && authContext->privilegesKnown()) {
        windowReady = true;
        QTimer::singleShot(1500, this, &SessionDriver::performNext);
    }
}

void SessionDriver::performNext()
{
    using namespace sessiondriverdetail;
    client::core::IMainWindow* window = shownMainWindow();
    if (actions.isEmpty() || !window)
        return;
    const QString action = actions.takeFirst();
    qDebug().noquote() << "DRIVER: performing" << action;
    if (action == QLatin1String("stay"))
        return;
    const QString page = action.section(QLatin1Char(':'), 1);
    if (action.startsWith(QLatin1String("open:")) || action.startsWith(QLatin1String("shortcut:"))) {
        if (const auto key = pageKey(page)) {
            if (action.startsWith(QLatin1String("open:")))
                window->changePage(*key, {}, std::nullopt, true, std::nullopt);
            else
                window->changePageToShortcut(common::PageShortcut(*key, db::SavedPage(0)));
        } else {
            qDebug().noquote() << "DRIVER: no such page:" << page;
        }
    } else if (action == QLatin1String("minimize")) {
        window->widget()->showMinimized();
    } else {
        struct ActionSlot
        {
            const char* action;
            const char* slot;
        };
        // "close" is the window's close button.
        static const ActionSlot actionSlots[] = {{"logout", "doLogout"}, {"company", "doCompanyChange"}, {"close", "close"}};
        const auto row = std::find_if(std::begin(actionSlots), std::end(actionSlots),
                                      [&](const ActionSlot& row) { return action == QLatin1String(row.action); });
        if (row == std::end(actionSlots)) {
            qWarning().noquote() << "DRIVER: unknown action" << action;
            return;
        }
        QMetaObject::invokeMethod(window->widget(), row->slot, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(500, this, &SessionDriver::performNext);
}

void SessionDriver::playLoginDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<client::AbstractLoginDialog*>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        auto* loginPage = dialog->findChild<QWidget*>(QStringLiteral("loginPage"));
        auto* userName = dialog->findChild<QLineEdit*>(QStringLiteral("tfUserName"));
        auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("tfPassword"));
        auto* logIn = dialog->findChild<QPushButton*>(QStringLiteral("btnLogIn"));
        if (!loginTyped && loginPage && loginPage->isVisible() && userName && password && logIn && logIn->isEnabled()) {
            loginTyped = true;
            qDebug().noquote() << "DRIVER: typing the login of" << typedLogin->userName;
            userName->clear();
            QTest::keyClicks(userName, typedLogin->userName);
            password->clear();
            QTest::keyClicks(password, typedLogin->password);
            logIn->click();
            return;
        }
        // What the dialog tells the operator after the login, once per text.
        auto* error = dialog->findChild<QLabel*>(QStringLiteral("errorLabel"));
        if (loginTyped && error && !error->text().isEmpty() && error->text() != reportedError) {
            reportedError = error->text();
            qDebug().noquote() << "DRIVER: login dialog says:" << reportedError;
        }
        auto* companyPage = dialog->findChild<QWidget*>(QStringLiteral("companySelectPage"));
        auto* companies = dialog->findChild<QComboBox*>(QStringLiteral("companyComboBox"));
        auto* select = dialog->findChild<QPushButton*>(QStringLiteral("selectCompanyButton"));
        if (!companyPicked && companyPage && companyPage->isVisible() && companies && companies->count() > 0 && select) {
            const int index = typedLogin->company.isEmpty() ? 0 : companies->findText(typedLogin->company);
            if (index < 0)
                return;
            companyPicked = true;
            qDebug().noquote() << "DRIVER: picking the company" << companies->itemText(index);
            companies->setCurrentIndex(index);
            select->click();
            return;
        }
    }
}

void SessionDriver::chooseCompanyAgain()
{
    client::AbstractLoginDialog* dialog = sessiondriverdetail::visibleLoginDialog();
    // The dialog may have taken the only company itself already.
    if (dialog) {
        qDebug().noquote() << "DRIVER: choosing the company again";
        QMetaObject::invokeMethod(dialog, "onCompanyChosen", Qt::QueuedConnection);
    }
}

} // namespace orvane::test

#include "moc_SessionDriver.cpp"
