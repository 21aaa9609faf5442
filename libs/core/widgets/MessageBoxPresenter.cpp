#include "libs/core/widgets/MessageBoxPresenter.h"

#include "libs/core/widgets/ConfirmationDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDebug>
#include <QPointer>
#include <QPushButton>

namespace orvane::client::core {

MessageBoxPresenter::Handler& MessageBoxPresenter::handler()
{
    static Handler current;
    return current;
}

void MessageBoxPresenter::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

MessageBoxPresenter::Answer MessageBoxPresenter::show(const Request& request)
{
    const QPointer<QWidget> parent(request.parent);
    Answer answer = handler() ? handler()(request)
                    : request.confirmationForm == Request::Confirmation::None ? showModal(request)
                                                                             : showConfirmationModal(request);
    answer = enforceConfirmation(request, answer);
    if (request.parent && !parent) {
        qDebug().noquote() << "Message box closed with its parent:" << request.title;
        answer = Answer();
        answer.abandoned = true;
    }
    return answer;
}

MessageBoxPresenter::Answer MessageBoxPresenter::showModal(const Request& request)
{
    // Never on the stack: a parent destroyed inside the box's event loop deletes its children.
    const QPointer<QMessageBox> box =
        new QMessageBox(request.icon, request.title, request.text, QMessageBox::NoButton, request.parent);
    QList<QAbstractButton*> custom;
    if (request.customButtons.isEmpty()) {
        box->setStandardButtons(request.buttons);
        if (request.defaultButton != QMessageBox::NoButton)
            box->setDefaultButton(request.defaultButton);
    } else {
        for (const auto& button : request.customButtons)
            custom.append(box->addButton(button.first, button.second));
    }
    QCheckBox* checkBox = nullptr;
    if (!request.checkBoxText.isEmpty()) {
        checkBox = new QCheckBox(request.checkBoxText, box);
        box->setCheckBox(checkBox);
    }
    qDebug().noquote() << "Message box shown:" << request.title;
    box->exec();
    Answer answer;
    if (!box) {
        answer.abandoned = true;
        return answer;
    }
    answer.customButton = custom.indexOf(box->clickedButton());
    answer.button = answer.customButton >= 0 ? QMessageBox::NoButton : box->standardButton(box->clickedButton());
    answer.checked = checkBox && checkBox->isChecked();
    delete box;
    return answer;
}

MessageBoxPresenter::Answer MessageBoxPresenter::enforceConfirmation(const Request& request, Answer answer)
{
    if (answer.button != QMessageBox::Yes)
        return answer;
    const bool given = request.confirmationForm == Request::Confirmation::None
                       || (request.confirmationForm == Request::Confirmation::TypedPhrase
                           && answer.typedText == request.confirmation)
                       || (request.confirmationForm == Request::Confirmation::CheckBox && answer.checked);
    if (!given) {
        qDebug().noquote() << "Confirmation not given; taken as No:" << request.title;
        answer.button = QMessageBox::No;
    }
    return answer;
}

MessageBoxPresenter::Answer MessageBoxPresenter::showConfirmationModal(const Request& request)
{
    const QPointer<ConfirmationDialog> dialog = new ConfirmationDialog(request, request.parent);
    qDebug().noquote() << "Confirmation shown:" << request.title;
    const int result = dialog->exec();
    Answer answer;
    if (!dialog) {
        answer.abandoned = true;
        return answer;
    }
    answer.button = result == QDialog::Accepted ? QMessageBox::Yes : QMessageBox::No;
    answer.typedText = dialog->typedText();
    answer.checked = dialog->isChecked();
    delete dialog;
    return answer;
}

QMessageBox::StandardButton MessageBoxPresenter::confirm(QWidget* parent, const QString& title, const QString& text,
                                                         Request::Confirmation form, const QString& confirmation)
{
    Request request;
    request.parent = parent;
    request.icon = QMessageBox::Warning;
    request.title = title;
    request.text = text;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    request.confirmationForm = form;
    request.confirmation = confirmation;
    const Answer answer = show(request);
    return answer.button == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

bool MessageBoxPresenter::information(QWidget* parent, const QString& title, const QString& text)
{
    return !show({parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton, {}, {}, {}, {}})
                .abandoned;
}

bool MessageBoxPresenter::warning(QWidget* parent, const QString& title, const QString& text)
{
    return !show({parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton, {}, {}, {}, {}}).abandoned;
}

bool MessageBoxPresenter::question(QWidget* parent, const QString& title, const QString& text)
{
    const Answer answer = show({parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No, {}, {}, {}, {}});
    return answer.button == QMessageBox::Yes;
}

} // namespace orvane::client::core
