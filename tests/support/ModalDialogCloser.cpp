#include "tests/support/ModalDialogCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace orvane::test {

ModalDialogCloser::ModalDialogCloser(Handler handler, int pollMs, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogCloser::poll);
    m_timer.start();
}

ModalDialogCloser::~ModalDialogCloser() = default;

void ModalDialogCloser::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    QString text = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        text += QLatin1Char('\n') + box->text();
    m_seen << text;
    if (m_handler)
        m_handler(modal);
    else
        dismiss(modal);
}

void ModalDialogCloser::dismiss(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

bool ModalDialogCloser::clickButton(QWidget* modal, const QString& buttonText)
{
    const auto buttons = modal->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->text().remove(QLatin1Char('&')) == buttonText) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace orvane::test

#include "moc_ModalDialogCloser.cpp"
