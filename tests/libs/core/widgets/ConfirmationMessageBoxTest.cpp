// Confirmations of irreversible actions: only the exact phrase (or the ticked statement) is a Yes.
#include "libs/core/widgets/ConfirmationDialog.h"
#include "libs/core/widgets/ConfirmationMessageBox.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "tests/support/ModalDialogCloser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using orvane::client::ConfirmationMessageBox;
using orvane::client::core::ConfirmationDialog;
using orvane::client::core::MessageBoxPresenter;
using orvane::test::ModalDialogCloser;

const QString phrase = QStringLiteral("I want to permanently delete subsystems");

class ScriptedAnswer
{
public:
    explicit ScriptedAnswer(MessageBoxPresenter::Answer answer)
    {
        MessageBoxPresenter::setHandler([this, answer](const MessageBoxPresenter::Request& request) {
            seen = request;
            return answer;
        });
    }
    ~ScriptedAnswer() { MessageBoxPresenter::setHandler({}); }

    MessageBoxPresenter::Request seen;
};

MessageBoxPresenter::Answer typed(QMessageBox::StandardButton button, const QString& text)
{
    MessageBoxPresenter::Answer answer;
    answer.button = button;
    answer.typedText = text;
    return answer;
}

TEST(ConfirmationMessageBoxTest, OnlyTheExactTypedPhraseConfirms)
{
    struct Case
    {
        const char* name;
        QMessageBox::StandardButton button;
        QString text;
        QMessageBox::StandardButton result;
    };
    const Case cases[] = {
        {"exact", QMessageBox::Yes, phrase, QMessageBox::Yes},
        {"other case", QMessageBox::Yes, phrase.toLower(), QMessageBox::No},
        {"trailing blank", QMessageBox::Yes, phrase + QLatin1Char(' '), QMessageBox::No},
        {"leading blank", QMessageBox::Yes, QLatin1Char(' ') + phrase, QMessageBox::No},
        {"prefix", QMessageBox::Yes, phrase.left(20), QMessageBox::No},
        {"nothing typed", QMessageBox::Yes, QString(), QMessageBox::No},
        {"exact but No", QMessageBox::No, phrase, QMessageBox::No},
    };
    for (const Case& c : cases) {
        ScriptedAnswer script(typed(c.button, c.text));
        EXPECT_EQ(c.result, ConfirmationMessageBox::createMessageBox(QStringLiteral("Company Deletion"),
                                                                     QStringLiteral("Are you sure?"), phrase, nullptr))
            << c.name;
        EXPECT_EQ(MessageBoxPresenter::Request::Confirmation::TypedPhrase, script.seen.confirmationForm);
        EXPECT_EQ(phrase, script.seen.confirmation);
        EXPECT_EQ(QMessageBox::No, script.seen.defaultButton);
    }
}

TEST(ConfirmationMessageBoxTest, TheCheckBoxFormNeedsTheTick)
{
    for (const bool ticked : {true, false}) {
        MessageBoxPresenter::Answer answer;
        answer.button = QMessageBox::Yes;
        answer.checked = ticked;
        ScriptedAnswer script(answer);
        EXPECT_EQ(ticked ? QMessageBox::Yes : QMessageBox::No,
                  ConfirmationMessageBox::createCheckBoxMessageBox(QStringLiteral("Delete subsystem"),
                                                                   QStringLiteral("Irreversible."), phrase, nullptr));
    }
}

TEST(ConfirmationMessageBoxTest, TheRealBoxEnablesYesOnlyForTheExactPhrase)
{
    QWidget parent;
    QList<bool> yesEnabled;
    {
        ModalDialogCloser closer([&](QWidget* modal) {
            auto* dialog = qobject_cast<ConfirmationDialog*>(modal);
            ASSERT_NE(nullptr, dialog);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("confirmationEdit"));
            for (const QString& text : {phrase.left(10), phrase + QLatin1Char('.'), phrase}) {
                edit->setText(text);
                yesEnabled.append(dialog->yesButton()->isEnabled());
            }
            dialog->yesButton()->click();
        });
        EXPECT_EQ(QMessageBox::Yes, ConfirmationMessageBox::createMessageBox(QStringLiteral("Company Deletion"),
                                                                             QStringLiteral("Are you sure?"), phrase, &parent));
    }
    EXPECT_EQ((QList<bool>{false, false, true}), yesEnabled);

    ModalDialogCloser tick([](QWidget* modal) {
        auto* dialog = qobject_cast<ConfirmationDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        ASSERT_FALSE(dialog->yesButton()->isEnabled());
        dialog->findChild<QCheckBox*>()->setChecked(true);
        dialog->yesButton()->click();
    });
    EXPECT_EQ(QMessageBox::Yes, ConfirmationMessageBox::createCheckBoxMessageBox(
                                    QStringLiteral("Delete subsystem"), QStringLiteral("Irreversible."), phrase, &parent));
}

} // namespace
