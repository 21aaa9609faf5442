// Changed values are told apart from the loaded ones, and the revert buttons bring them back.
#include "libs/core/editing/ChangeChecker.h"
#include "libs/core/editing/RevertButtonFor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using orvane::client::ChangeChecker;
using orvane::client::RevertButtonForComboBox;
using orvane::client::RevertButtonForDateEdit;
using orvane::client::RevertButtonForLineEdit;

TEST(RevertButtonTest, EachEditorKindShowsItsButtonOnlyWhileChangedAndRevertsOnPress)
{
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* name = new QLineEdit(QStringLiteral("Gate A"), &form);
    auto* date = new QDateEdit(QDate(2026, 1, 31), &form);
    auto* gender = new QComboBox(&form);
    gender->addItems({QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Other")});
    gender->setCurrentIndex(1);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(date), static_cast<QWidget*>(gender)})
        layout->addWidget(w);

    auto* nameRevert = new RevertButtonForLineEdit(name, 0);
    auto* dateRevert = new RevertButtonForDateEdit(date);
    auto* genderRevert = new RevertButtonForComboBox(gender);
    EXPECT_EQ(layout->indexOf(name) + 1, layout->indexOf(nameRevert)); // right beside its editor

    const std::function<void()> edits[] = {
        [&] { name->setText(QStringLiteral("Gate B")); },
        [&] { date->setDate(QDate(2026, 2, 1)); },
        [&] { gender->setCurrentIndex(2); },
    };
    QPushButton* buttons[] = {nameRevert, dateRevert, genderRevert};
    QWidget* editors[] = {name, date, gender};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(buttons[i]->isHidden()) << i;
        edits[i]();
        EXPECT_FALSE(buttons[i]->isHidden()) << i;
        EXPECT_TRUE(ChangeChecker::isMarkedChanged(editors[i])) << i;
        buttons[i]->click();
        EXPECT_TRUE(buttons[i]->isHidden()) << i;
        EXPECT_FALSE(ChangeChecker::isMarkedChanged(editors[i])) << i;
    }
    EXPECT_EQ(QStringLiteral("Gate A"), name->text());
    EXPECT_EQ(QDate(2026, 1, 31), date->date());
    EXPECT_EQ(1, gender->currentIndex());

    // Typing the original value back is no change either.
    name->setText(QStringLiteral("Gate"));
    name->setText(QStringLiteral("Gate A"));
    EXPECT_TRUE(nameRevert->isHidden());
}

TEST(RevertButtonTest, OnlyRulesFlaggedAsChangesCountAndGoneEditorsTellNothing)
{
    ChangeChecker checker;
    bool sideChanged = true;
    auto* editor = new QLineEdit();
    checker.addRule(editor, [&] { return QVariant(sideChanged); }, QVariant(false), {}, ChangeChecker::MarkWidget);
    EXPECT_FALSE(checker.hasChanges()); // marked, but not counted
    EXPECT_EQ(1, checker.update());
    EXPECT_TRUE(ChangeChecker::isMarkedChanged(editor));

    checker.addRule(editor, [&] { return QVariant(sideChanged); }, QVariant(false), {}, 17);
    EXPECT_TRUE(checker.hasChanges());
    delete editor; // a closed cell editor
    EXPECT_FALSE(checker.hasChanges());
    EXPECT_EQ(0, checker.update());
    checker.clearRules();
    EXPECT_EQ(0, checker.getRuleCount());
    EXPECT_THROW(checker.addRule(nullptr, {}, QVariant(), {}, 0), std::invalid_argument);
}

} // namespace
