#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;

namespace orvane::client::core {

// Every message box of the main window goes through here, so that tests can answer them
// instead of a person. Without a handler the box is shown modally; when its parent is destroyed
// meanwhile (in the box's own event loop), the box goes with it and the answer is empty. A caller
// that goes on using the parent afterwards must check that it still exists.
class MessageBoxPresenter
{
public:
    struct Request
    {
        QWidget* parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Buttons of their own, in order, with their roles; used instead of `buttons` when set.
        QList<QPair<QString, QMessageBox::ButtonRole>> customButtons;
        QString checkBoxText;
    };

    struct Answer
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        int customButton = -1; // index into customButtons
        bool checked = false;
    };

    using Handler = std::function<Answer(const Request&)>;

    static Answer show(const Request& request);

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    // Yes/No question, No by default; true only for Yes.
    static bool question(QWidget* parent, const QString& title, const QString& text);

    // Replaces the boxes (tests); an empty handler shows real boxes again.
    static void setHandler(Handler handler);

private:
    static Answer showModal(const Request& request);
    static Handler& handler();
};

} // namespace orvane::client::core
