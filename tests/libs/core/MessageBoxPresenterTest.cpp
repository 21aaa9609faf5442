// Real modal boxes (no handler): answered by a click, or ended by their parent going away while they wait.
#include "libs/core/MessageBoxPresenter.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using orvane::client::core::MessageBoxPresenter;

namespace message_box_presenter_test {

MessageBoxPresenter::Request welcomeRequest(QWidget* parent)
{
    MessageBoxPresenter::Request request;
    request.parent = parent;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Welcome");
    request.text = QStringLiteral("Read the manual?");
    request.customButtons = {{QStringLiteral("Go to manual"), QMessageBox::NoRole}, {QStringLiteral("OK"), QMessageBox::YesRole}};
    request.checkBoxText = QStringLiteral("Do not show this again.");
    return request;
}

TEST(MessageBoxPresenterTest, ModalBoxReportsTheButtonAndTheCheckBox)
{
    QWidget parent;
    QTimer::singleShot(0, &parent, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->checkBox()->setChecked(true);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QLatin1String("OK"))
                button->click();
        }
    });
    const MessageBoxPresenter::Answer answer = MessageBoxPresenter::show(welcomeRequest(&parent));
    EXPECT_EQ(answer.customButton, 1);
    EXPECT_TRUE(answer.checked);
    EXPECT_TRUE(parent.findChildren<QMessageBox*>().isEmpty()) << "the box is gone once answered";
}

// The program or the session ends while the box waits: its parent is destroyed in the box's own event loop.
TEST(MessageBoxPresenterTest, ParentDestroyedWhileTheBoxWaitsEndsItWithAnEmptyAnswer)
{
    auto* parent = new QWidget;
    const QPointer<QWidget> watched(parent);
    QTimer::singleShot(0, parent, [parent] { parent->deleteLater(); });
    const MessageBoxPresenter::Answer answer = MessageBoxPresenter::show(welcomeRequest(parent));
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(answer.customButton, -1);
    EXPECT_EQ(answer.button, QMessageBox::NoButton);
    EXPECT_FALSE(answer.checked);
}

} // namespace message_box_presenter_test
