#include "libs/core/widgets/MessageBoxPresenter.h"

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
    Answer answer = handler() ? handler()(request) : showModal(request);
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

bool MessageBoxPresenter::information(QWidget* parent, const QString& title, const QString& text)
{
    return !show({parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton, {}, {}})
                .abandoned;
}

bool MessageBoxPresenter::warning(QWidget* parent, const QString& title, const QString& text)
{
    return !show({parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton, {}, {}}).abandoned;
}

bool MessageBoxPresenter::question(QWidget* parent, const QString& title, const QString& text)
{
    const Answer answer = show({parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No, {}, {}});
    return answer.button == QMessageBox::Yes;
}

} // namespace orvane::client::core
