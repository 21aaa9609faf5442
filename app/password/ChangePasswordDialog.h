#pragma once

#include "libs/core/screens/DialogBase.h"
#include "libs/core/screens/ITypedDialogBase.h"
#include "libs/core/screens/ScreenInterfaces.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace sqnd::common {
class AsyncTask;
class AsyncTaskService;
} // namespace sqnd::common

namespace orvane::common {
class IAuthenticationService;
}

namespace orvane::client::core {
class IAdminPreferenceCache;
class IAuthContext;
} // namespace orvane::client::core

namespace orvane::client {

// The logged-in operator's settings: full name, e-mail address, interface language and, when a
// new password is typed, the password. The password travels only as MD5 digests of the old and
// the new one, next to the user name. In forced mode (right after a login that demands it) a
// new password is required.
class ChangePasswordDialog : public DialogBase,
                             public common::ITypedDialogBase<common::IChangePasswordDialog,
                                                             common::IChangePasswordDialog::Meta>
{
    Q_OBJECT
public:
    ChangePasswordDialog(std::shared_ptr<common::IAuthenticationService> authenticationService,
                         QMap<QString, QVariant> pageArgs);
    ~ChangePasswordDialog() override;

    // Lower-case hexadecimal MD5 of the UTF-8 bytes.
    static QString passwordDigest(const QString& password);

    QLabel* getValidationLabel() const { return validationLabel; }

public Q_SLOTS:
    // Checks, then the e-mail check on the server, then the save; closes only after the save.
    void accept() override;

protected:
    void initUi() override;
    std::shared_ptr<sqnd::common::AsyncTask> loadData() override;
    // Synchronous checks of the password fields; false keeps the dialog open.
    bool accepting();
    std::shared_ptr<sqnd::common::AsyncTask> acceptingAsync();
    std::shared_ptr<sqnd::common::AsyncTask> persist();

private:
    struct Rule
    {
        QLineEdit* field;
        std::function<bool()> passes;
        QString message;
    };

    void buildForm();
    bool validate(bool showErrors);
    void showError(const QString& message, std::initializer_list<QLineEdit*> fields);
    void clearErrorStyles();
    void setInitialFocus();
    void finishSave(const std::shared_ptr<sqnd::common::AsyncTask>& save);

    std::shared_ptr<common::IAuthenticationService> authenticationService;
    QString oldPassword;
    bool emailStart = false;
    bool emailTaken = false;
    bool mustChange = false;
    bool emailRefused = false;
    bool accepting_ = false;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<core::IAuthContext> authContext;
    std::shared_ptr<core::IAdminPreferenceCache> adminPreferences;
    QList<Rule> rules;

    QLabel* fullNameLabel = nullptr;
    QLabel* emailHeader = nullptr;
    QLineEdit* fullNameEdit = nullptr;
    QLineEdit* email = nullptr;
    QLabel* languageLabel = nullptr;
    QComboBox* languageComboBox = nullptr;
    QLabel* oldPasswordLabel = nullptr;
    QLineEdit* tbxOldPassword = nullptr;
    QLabel* newPasswordLabel = nullptr;
    QLabel* confirmPasswordLabel = nullptr;
    QLineEdit* tbxNewPassword = nullptr;
    QLineEdit* tbxConfirm = nullptr;
    QLabel* validationLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

} // namespace orvane::client
