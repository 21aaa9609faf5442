#include "libs/core/widgets/ConfirmationDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace orvane::client::core {

ConfirmationDialog::ConfirmationDialog(const MessageBoxPresenter::Request& request, QWidget* parent)
    : QDialog(parent)
    , confirmation(request.confirmation)
{
    setObjectName(QStringLiteral("confirmationDialog"));
    setWindowTitle(request.title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(request.text, this);
    text->setObjectName(QStringLiteral("confirmationText"));
    text->setWordWrap(true);
    // Texts come from the screens (some with "<br>"), never from the server.
    text->setTextFormat(Qt::AutoText);
    layout->addWidget(text);

    if (request.confirmationForm == MessageBoxPresenter::Request::Confirmation::CheckBox) {
        checkBox = new QCheckBox(request.confirmation, this);
        checkBox->setObjectName(QStringLiteral("confirmationCheckBox"));
        layout->addWidget(checkBox);
        connect(checkBox, &QCheckBox::toggled, this, &ConfirmationDialog::updateYes);
    } else {
        auto* prompt = new QLabel(tr("To continue, type: %1").arg(request.confirmation.toHtmlEscaped()), this);
        prompt->setObjectName(QStringLiteral("confirmationPrompt"));
        prompt->setWordWrap(true);
        prompt->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(prompt);
        phraseEdit = new QLineEdit(this);
        phraseEdit->setObjectName(QStringLiteral("confirmationEdit"));
        layout->addWidget(phraseEdit);
        connect(phraseEdit, &QLineEdit::textChanged, this, &ConfirmationDialog::updateYes);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    yes = buttons->button(QDialogButtonBox::Yes);
    buttons->button(QDialogButtonBox::No)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateYes();
}

ConfirmationDialog::~ConfirmationDialog() = default;

QString ConfirmationDialog::typedText() const
{
    return phraseEdit ? phraseEdit->text() : QString();
}

bool ConfirmationDialog::isChecked() const
{
    return checkBox && checkBox->isChecked();
}

void ConfirmationDialog::updateYes()
{
    yes->setEnabled(checkBox ? checkBox->isChecked() : phraseEdit->text() == confirmation);
}

} // namespace orvane::client::core

#include "moc_ConfirmationDialog.cpp"
