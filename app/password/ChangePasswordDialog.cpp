#include "app/password/ChangePasswordDialog.h"

#include "libs/common/APIException.h"
#include "libs/common/RegexValidation.h"
#include "libs/core/session/IAdminPreferenceCache.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/window/IMainWindow.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "libs/services/IAuthenticationService.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace orvane::client {

namespace changepassword_detail {

bool matchesWhole(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

void setStyleProperty(QWidget* widget, const char* name, const QString& value)
{
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void setErrorStyle(QLineEdit* field, bool error)
{
    field->setProperty("validationError", error);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

std::optional<QString> apiErrorOf(const std::exception_ptr& failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const common::APIException& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return std::nullopt;
    }
}

QString failureText(const std::exception_ptr& failure)
{
    if (!failure)
        return QString();
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QString();
    }
}

} // namespace changepassword_detail

using namespace changepassword_detail;

ChangePasswordDialog::ChangePasswordDialog(std::shared_ptr<common::IAuthenticationService> authenticationService,
                                           QMap<QString, QVariant> pageArgs)
    : DialogBase(pageArgs, nullptr)
    , authenticationService(std::move(authenticationService))
{
    const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
    taskService = resolveService<sqnd::common::AsyncTaskService>(helper);
    authContext = resolveService<core::IAuthContext>(helper);
    adminPreferences = resolveService<core::IAdminPreferenceCache>(helper);
    buildForm();
    if (adminPreferences->getLanguage().isEmpty())
        adminPreferences->setLanguage(QStringLiteral("English"));
    if (pageArgs.contains(QStringLiteral("OldPassword")))
        oldPassword = pageArgs.value(QStringLiteral("OldPassword")).toString();
    if (pageArgs.contains(QStringLiteral("EmailStart")))
        emailStart = pageArgs.value(QStringLiteral("EmailStart")).toBool();
    if (pageArgs.contains(QStringLiteral("MustChangePassword")))
        mustChange = pageArgs.value(QStringLiteral("MustChangePassword")).toBool();
}

ChangePasswordDialog::~ChangePasswordDialog() = default;

QString ChangePasswordDialog::passwordDigest(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

void ChangePasswordDialog::buildForm()
{
    setObjectName(QStringLiteral("orvane__client__ChangePasswordDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(600, 350);
    setMinimumSize(600, 350);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(grid);

    auto label = [this](const char* name, const char* text) {
        auto* made = new QLabel(tr(text), this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFixedHeight(25);
        return made;
    };
    auto edit = [this](const char* name, bool secret) {
        auto* made = new QLineEdit(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFixedHeight(33);
        if (secret) {
            made->setEchoMode(QLineEdit::Password);
            made->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                      Qt::ImhNoPredictiveText);
        }
        return made;
    };
    fullNameLabel = label("fullNameLabel", QT_TR_NOOP("Full name"));
    emailHeader = label("emailHeader", QT_TR_NOOP("E-mail"));
    fullNameEdit = edit("fullNameEdit", false);
    email = edit("email", false);
    languageLabel = label("languageLabel", QT_TR_NOOP("Language"));
    languageComboBox = new QComboBox(this);
    languageComboBox->setObjectName(QStringLiteral("languageComboBox"));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    oldPasswordLabel = label("oldPasswordLabel", QT_TR_NOOP("Previous password"));
    tbxOldPassword = edit("tbxOldPassword", true);
    newPasswordLabel = label("newPasswordLabel", QT_TR_NOOP("New password"));
    confirmPasswordLabel = label("confirmPasswordLabel", QT_TR_NOOP("Confirm password"));
    tbxNewPassword = edit("tbxNewPassword", true);
    tbxConfirm = edit("tbxConfirm", true);

    grid->addWidget(fullNameLabel, 0, 0);
    grid->addWidget(emailHeader, 0, 1);
    grid->addWidget(fullNameEdit, 1, 0);
    grid->addWidget(email, 1, 1);
    grid->addWidget(languageLabel, 2, 0);
    grid->addWidget(languageComboBox, 3, 0);
    grid->addWidget(line, 4, 0, 1, 2);
    grid->addWidget(oldPasswordLabel, 5, 0);
    grid->addWidget(tbxOldPassword, 6, 0);
    grid->addWidget(newPasswordLabel, 7, 0);
    grid->addWidget(confirmPasswordLabel, 7, 1);
    grid->addWidget(tbxNewPassword, 8, 0);
    grid->addWidget(tbxConfirm, 8, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 1);

    auto* bottom = new QHBoxLayout();
    validationLabel = new QLabel(tr("Errors"), this);
    validationLabel->setObjectName(QStringLiteral("validationLabel"));
    validationLabel->setWordWrap(true);
    QPalette palette = validationLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(153, 153, 153));
    validationLabel->setPalette(palette);
    validationLabel->hide();
    bottom->addWidget(validationLabel, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    bottom->addWidget(buttonBox);
    outer->addLayout(bottom);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ChangePasswordDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ChangePasswordDialog::reject);

    setTabOrder(fullNameEdit, email);
    setTabOrder(email, languageComboBox);
    setTabOrder(languageComboBox, tbxOldPassword);
    setTabOrder(tbxOldPassword, tbxNewPassword);
    setTabOrder(tbxNewPassword, tbxConfirm);
}

std::shared_ptr<sqnd::common::AsyncTask> ChangePasswordDialog::loadData()
{
    return taskService->createNoOpTask();
}

void ChangePasswordDialog::initUi()
{
    setStyleProperty(buttonBox->button(QDialogButtonBox::Ok), "highlight", QStringLiteral("default"));
    // The language names are the languages' own and stay untranslated.
    languageComboBox->addItem(QStringLiteral("English"), static_cast<int>(QLocale::English));
    languageComboBox->addItem(QStringLiteral("Magyar"), static_cast<int>(QLocale::Hungarian));
    const QString language = adminPreferences->getLanguage();
    if (!language.isEmpty())
        languageComboBox->setCurrentIndex(languageComboBox->findData(language, Qt::DisplayRole, Qt::MatchCaseSensitive));
    fullNameEdit->setText(adminPreferences->getFullName());
    email->setText(adminPreferences->getEmail());
    for (QLabel* header : {fullNameLabel, emailHeader, languageLabel, oldPasswordLabel, newPasswordLabel,
                           confirmPasswordLabel})
        setStyleProperty(header, "dialog-header", QStringLiteral("h3"));
    if (mustChange && tbxNewPassword->text().isEmpty())
        showError(tr("You must change your password."), {tbxNewPassword});

    const QString nameMessage = tr("Full name must be a name between 2 and 50 characters.");
    rules = {
        {email, [this] { return matchesWhole(common::RegexValidation::REGEX_EMAIL, email->text()); },
         tr("E-mail address must be in format") + QStringLiteral(" 'name@example.com'.")},
        {email, [this] { return !emailTaken; }, tr("Another operator already has this email address.")},
        {fullNameEdit, [this] { return matchesWhole(common::RegexValidation::REGEX_CUSTOM_2_50, fullNameEdit->text()); },
         nameMessage},
        {fullNameEdit, [this] { return matchesWhole(common::RegexValidation::REGEX_CUSTOM_MAX_50, fullNameEdit->text()); },
         nameMessage},
    };
    connect(meta(), &common::details::IDialogBaseMeta::initializationFinished, this,
            [this] { QTimer::singleShot(0, this, [this] { setInitialFocus(); }); });
}

void ChangePasswordDialog::setInitialFocus()
{
    if (emailStart) {
        email->setFocus(Qt::OtherFocusReason);
    } else if (!oldPassword.isEmpty()) {
        tbxOldPassword->setText(oldPassword);
        tbxOldPassword->setEnabled(false);
        tbxNewPassword->setFocus(Qt::OtherFocusReason);
    } else {
        fullNameEdit->setFocus(Qt::OtherFocusReason);
    }
}

void ChangePasswordDialog::showError(const QString& message, std::initializer_list<QLineEdit*> fields)
{
    validationLabel->setText(message);
    for (QLineEdit* field : fields)
        setErrorStyle(field, true);
    validationLabel->show();
}

void ChangePasswordDialog::clearErrorStyles()
{
    for (QLineEdit* field : {fullNameEdit, email, tbxOldPassword, tbxNewPassword, tbxConfirm})
        setErrorStyle(field, false);
}

bool ChangePasswordDialog::validate(bool showErrors)
{
    for (const Rule& rule : rules) {
        if (!rule.passes()) {
            if (showErrors)
                showError(rule.message, {rule.field});
            return false;
        }
    }
    return true;
}

bool ChangePasswordDialog::accepting()
{
    clearErrorStyles();
    const QString newPassword = tbxNewPassword->text();
    if (mustChange && newPassword.isEmpty()) {
        showError(tr("You must change your password."), {tbxNewPassword});
        return false;
    }
    if (newPassword.isEmpty())
        return true;
    if (!matchesWhole(common::RegexValidation::REGEX_PASSWORD, newPassword)) {
        showError(tr("Password must be 5-50 characters long."), {tbxNewPassword});
        return false;
    }
    if (newPassword != tbxConfirm->text()) {
        showError(tr("The password and its confirmation must be the same."), {tbxNewPassword, tbxConfirm});
        return false;
    }
    if (newPassword == tbxOldPassword->text()) {
        showError(tr("A previous password cannot be used as new password"), {tbxNewPassword, tbxOldPassword, tbxConfirm});
        return false;
    }
    return true;
}

std::shared_ptr<sqnd::common::AsyncTask> ChangePasswordDialog::acceptingAsync()
{
    QPointer<ChangePasswordDialog> self(this);
    std::shared_ptr<sqnd::common::AsyncTask> check =
        authenticationService->checkAdminEmailDuplication(authContext->getCallerContext(), email->text());
    check->onEnded(
        [self](std::shared_ptr<sqnd::common::AsyncTask> task, bool succeeded) {
            if (!self || succeeded)
                return;
            self->emailRefused = true;
            // Only the server's refusal means the address is taken; a failed call says nothing
            // about the address and is reported as it is.
            if (apiErrorOf(task->getStoredException())) {
                self->emailTaken = true;
                self->validate(true);
                self->emailTaken = false;
            } else {
                const QString reason = failureText(task->getStoredException());
                qWarning().noquote() << "E-mail address check failed:" << reason;
                self->showError(reason, {});
            }
        },
        true);
    return check;
}

void ChangePasswordDialog::accept()
{
    if (accepting_)
        return;
    if (!accepting() || !validate(true))
        return;
    validationLabel->hide();
    accepting_ = true;
    emailRefused = false;
    QPointer<ChangePasswordDialog> self(this);
    acceptingAsync()
        ->onEnded(
            [self](std::shared_ptr<sqnd::common::AsyncTask>, bool) {
                if (!self)
                    return;
                if (self->emailRefused) {
                    self->accepting_ = false;
                    return;
                }
                std::shared_ptr<sqnd::common::AsyncTask> save = self->persist();
                self->finishSave(save);
            },
            true)
        ->runManaged(this);
}

void ChangePasswordDialog::finishSave(const std::shared_ptr<sqnd::common::AsyncTask>& save)
{
    QPointer<ChangePasswordDialog> self(this);
    save->onFinished(
            [self](std::shared_ptr<sqnd::common::AsyncTask>) {
                if (!self)
                    return;
                self->accepting_ = false;
                self->QDialog::accept();
            },
            true)
        ->onFailed(
            [self](std::shared_ptr<sqnd::common::AsyncTask> task) {
                if (!self)
                    return;
                self->accepting_ = false;
                const QString reason = failureText(task->getStoredException());
                qWarning().noquote() << "Saving the operator settings failed:" << reason;
                self->showError(reason, {});
            },
            true)
        ->runManaged(this);
}

std::shared_ptr<sqnd::common::AsyncTask> ChangePasswordDialog::persist()
{
    const int language = languageComboBox->currentData(Qt::UserRole).toInt();
    try {
        resolveService<core::IMainWindow>(InjectorHelper::getInstance({}))->changeLanguage(language);
    } catch (const std::exception& e) {
        qWarning() << "No main window to switch the language of:" << e.what();
    }

    const QString fullName = fullNameEdit->text();
    const QString address = email->text();
    const QString languageName = languageComboBox->currentText();
    std::shared_ptr<core::IAdminPreferenceCache> preferences = adminPreferences;
    std::shared_ptr<sqnd::common::AsyncTask> preferenceTask =
        taskService->createTask([preferences, fullName, address, languageName](std::shared_ptr<sqnd::common::AsyncTask>) {
            preferences->setFullName(fullName);
            preferences->setEmail(address);
            preferences->setLanguage(languageName);
        });
    if (tbxNewPassword->text().isEmpty())
        return preferenceTask;

    std::shared_ptr<sqnd::common::AsyncTask> passwordTask = authenticationService->changePassword(
        authContext->getUserName(), passwordDigest(tbxOldPassword->text()), passwordDigest(tbxNewPassword->text()));
    passwordTask->onFinished(
        [](std::shared_ptr<sqnd::common::AsyncTask>) {
            QWidget* parent = nullptr;
            try {
                parent = resolveService<core::IMainWindow>(InjectorHelper::getInstance({}))->widget();
            } catch (const std::exception&) {
            }
            core::MessageBoxPresenter::information(parent, tr("Password changed"),
                                                   tr("Your password is successfully changed."));
        },
        true);
    return taskService->createSequence({preferenceTask, passwordTask});
}

} // namespace orvane::client

#include "moc_ChangePasswordDialog.cpp"
