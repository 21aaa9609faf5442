// Real modal boxes of the presenter: what an operator's answer gives, and a box whose parent is
// destroyed while it is open (the session ending under it).
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "tests/support/ModalDialogCloser.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvane::client::core::MessageBoxPresenter;
using orvane::test::ModalDialogCloser;

MessageBoxPresenter::Request welcomeRequest(QWidget* parent)
{
    MessageBoxPresenter::Request request;
    request.parent = parent;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Accessing the manual");
    request.text = QStringLiteral("Welcome!");
    request.customButtons = {{QStringLiteral("Go to manual"), QMessageBox::NoRole},
                             {QStringLiteral("OK"), QMessageBox::YesRole}};
    request.checkBoxText = QStringLiteral("Do not show this again.");
    return request;
}

TEST(MessageBoxPresenterTest, ReportsTheButtonAndTheCheckBoxOfARealBox)
{
    auto parent = std::make_unique<QWidget>();
    {
        ModalDialogCloser closer([](QWidget* modal) {
            modal->findChild<QCheckBox*>()->setChecked(true);
            ModalDialogCloser::clickButton(modal, QStringLiteral("Go to manual"));
        });
        const MessageBoxPresenter::Answer answer = MessageBoxPresenter::show(welcomeRequest(parent.get()));
        EXPECT_EQ(0, answer.customButton);
        EXPECT_TRUE(answer.checked);
        EXPECT_FALSE(answer.abandoned);
    }
    ModalDialogCloser yes([](QWidget* modal) { ModalDialogCloser::clickButton(modal, QStringLiteral("Yes")); });
    EXPECT_TRUE(MessageBoxPresenter::question(parent.get(), QStringLiteral("Quit?"), QStringLiteral("Really?")));
}

TEST(MessageBoxPresenterTest, ABoxWhoseParentIsDestroyedWhileOpenIsAbandoned)
{
    auto* parent = new QWidget();
    ModalDialogCloser closer([&parent](QWidget*) {
        delete parent;
        parent = nullptr;
    });
    const MessageBoxPresenter::Answer answer = MessageBoxPresenter::show(welcomeRequest(parent));
    ASSERT_EQ(nullptr, parent);
    EXPECT_TRUE(answer.abandoned);
    EXPECT_EQ(-1, answer.customButton);
    EXPECT_FALSE(answer.checked);

    // The short forms tell their caller that it may be gone.
    parent = new QWidget();
    EXPECT_FALSE(MessageBoxPresenter::warning(parent, QStringLiteral("Warning"), QStringLiteral("Gone")));
    parent = new QWidget();
    EXPECT_FALSE(MessageBoxPresenter::question(parent, QStringLiteral("Quit?"), QStringLiteral("Really?")));
}

} // namespace
