#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;

namespace orvane::client::core {

// Every message box of the main window and the screens goes through here, so that tests can
// answer them instead of a person. Without a handler the box is shown modally.
//
// A box belongs to its parent: when the parent is destroyed while the box is open (the session
// ends under it), the box goes with it and the answer is `abandoned`. The caller may then be gone
// too and must not touch itself: information and warning return false, question returns false.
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
        // A confirmation: Yes counts only when the operator typed `confirmation` exactly
        // (TypedPhrase) or ticked the check box that states it (CheckBox).
        enum class Confirmation
        {
            None,
            TypedPhrase,
            CheckBox
        };
        Confirmation confirmationForm = Confirmation::None;
        QString confirmation;
    };

    struct Answer
    {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        int customButton = -1; // index into customButtons
        bool checked = false;
        // What the operator typed into a typed-phrase confirmation.
        QString typedText;
        // The parent was destroyed while the box was open: nothing was answered.
        bool abandoned = false;
    };

    using Handler = std::function<Answer(const Request&)>;

    static Answer show(const Request& request);

    // False when the box was abandoned.
    static bool information(QWidget* parent, const QString& title, const QString& text);
    static bool warning(QWidget* parent, const QString& title, const QString& text);
    // Yes/No question, No by default; true only for Yes.
    static bool question(QWidget* parent, const QString& title, const QString& text);
    // Yes/No confirmation in one of the forms; Yes only when the confirmation was given.
    static QMessageBox::StandardButton confirm(QWidget* parent, const QString& title, const QString& text,
                                               Request::Confirmation form, const QString& confirmation);

    // Replaces the boxes (tests); an empty handler shows real boxes again.
    static void setHandler(Handler handler);

private:
    static Answer showModal(const Request& request);
    static Answer showConfirmationModal(const Request& request);
    // A Yes that lacks its confirmation is no Yes: scripted answers pass the same gate.
    static Answer enforceConfirmation(const Request& request, Answer answer);
    static Handler& handler();
};

} // namespace orvane::client::core
