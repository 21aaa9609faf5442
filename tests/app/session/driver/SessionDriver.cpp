#include "tests/app/session/driver/SessionDriver.h"

#include "app/OrvaneApplication.h"
#include "app/session/ReconnectionController.h"
#include "app/login/AbstractLoginDialog.h"
#include "libs/core/IMainWindow.h"
#include "libs/core/MainMenu.h"
#include "libs/core/MessageBoxPresenter.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/resolveService.h"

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

SessionDriver::SessionDriver(client::OrvaneApplication& application, QStringList actions, std::optional<TypedLogin> typedLogin)
    : QObject(&application)
    , application(application)
    , actions(std::move(actions))
    , typedLogin(std::move(typedLogin))
{
    // Nobody is there to answer the window's boxes.
    client::core::MessageBoxPresenter::setHandler([](const client::core::MessageBoxPresenter::Request& request) {
        qDebug().noquote() << "DRIVER: box answered:" << request.title;
        return client::core::MessageBoxPresenter::Answer();
    });
    // Reconnection cycles of seconds instead of minutes.
    if (this->actions.removeAll(QStringLiteral("fast-reconnect")) > 0) {
        if (auto* reconnection = application.findChild<client::ReconnectionController*>())
            reconnection->setTimings(500, 3000);
    }
    // Boxes shown outside the window's presenter (connection errors) are closed like a person would.
    auto* closer = new QTimer(this);
    connect(closer, &QTimer::timeout, this, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                qDebug().noquote() << "DRIVER: box closed:" << box->text();
                box->close();
            }
        }
    });
    closer->start(200);
    if (this->typedLogin) {
        auto* typist = new QTimer(this);
        connect(typist, &QTimer::timeout, this, &SessionDriver::playLoginDialog);
        typist->start(100);
    }
    connect(&application, &client::core::OrvaneApplicationBase::loggedIn, this, &SessionDriver::onSessionStarted);
    connect(&application, &client::OrvaneApplication::companyChangeRequested, this, [this] {
        QTimer::singleShot(1000, this, &SessionDriver::chooseCompanyAgain);
    });
}

void SessionDriver::onSessionStarted()
{
    // A company change before the session's window exists, while its data is still on the way.
    if (!actions.isEmpty() && actions.first() == QLatin1String("company-now")) {
        actions.removeFirst();
        qDebug().noquote() << "DRIVER: performing company-now";
        QTimer::singleShot(0, &application, &client::OrvaneApplication::companyChangeRequested);
        return;
    }
    // The window is built once the session's data has arrived; it then finishes from the event loop.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->findChild<client::MainMenu*>()) {
                poll->deleteLater();
                poll->stop();
                QTimer::singleShot(1500, this, [this] {
                    reportMainMenus();
                    performNext();
                });
                return;
            }
        }
    });
    poll->start(100);
}

void SessionDriver::reportMainMenus()
{
    const auto window = client::resolveService<client::core::IMainWindow>(client::InjectorHelper::getInstance({}));
    auto* menu = window->widget()->findChild<client::MainMenu*>();
    if (!menu) {
        qDebug().noquote() << "DRIVER: no main menu";
        return;
    }
    QStringList titles;
    for (const std::type_index& area : menu->visibleMainMenus()) {
        QToolButton* button = menu->mainMenuButton(area);
        titles << (button ? button->text().simplified() : QStringLiteral("?"));
    }
    qDebug().noquote() << "DRIVER: main menu areas:" << titles.join(QStringLiteral(" | "));
}

void SessionDriver::performNext()
{
    if (actions.isEmpty())
        return;
    const QString action = actions.takeFirst();
    if (action == QLatin1String("stay"))
        return;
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
    const auto window = client::resolveService<client::core::IMainWindow>(client::InjectorHelper::getInstance({}));
    qDebug().noquote() << "DRIVER: performing" << action;
    QMetaObject::invokeMethod(window->widget(), row->slot, Qt::QueuedConnection);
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
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<client::AbstractLoginDialog*>(widget);
        // The dialog may have taken the only company itself already.
        if (dialog && dialog->isVisible()) {
            qDebug().noquote() << "DRIVER: choosing the company again";
            QMetaObject::invokeMethod(dialog, "onCompanyChosen", Qt::QueuedConnection);
            return;
        }
    }
}

} // namespace orvane::test

#include "moc_SessionDriver.cpp"
