#pragma once

#include "app/login/LoginDialog.h"
#include "libs/common/DatabaseHelper.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/injector/InjectorHelper.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvane::test {

// The login dialog with its protected steps reachable from tests.
class ExposedLoginDialog : public orvane::client::LoginDialog
{
public:
    using LoginDialog::LoginDialog;
    using AbstractLoginDialog::applyLoginProviders;
    using AbstractLoginDialog::connectChosenEntry;
    using AbstractLoginDialog::keyPressEvent;
};

// A dialog over a private known-server store and an injector that the test builds; message
// boxes are answered by `answer` (No unless a test says otherwise).
class LoginDialogFixture : public ::testing::Test
{
protected:
    using InjectorFactory = orvane::client::InjectorHelper::InjectorFactory;

    void SetUp() override;
    void TearDown() override;

    // Builds the injector (the default one binds the widget-test double) and the dialog.
    ExposedLoginDialog& makeDialog(InjectorFactory factory = {});
    static InjectorFactory doubleInjector();

    template <typename W>
    W* child(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }

    static orvane::common::DatabaseNode serverEntry(const QString& name, const QString& address, int port,
                                                    int signalingPort, int securityLevel = 0);
    static void persist(const orvane::common::DatabaseNode& node);

    int language = QLocale::English;
    QList<QLocale::Language> switchedTo;
    std::unique_ptr<ExposedLoginDialog> dialog;
    std::unique_ptr<QTemporaryDir> folder;
    std::shared_ptr<QSettings> previousSettings;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::No;
};

} // namespace orvane::test
