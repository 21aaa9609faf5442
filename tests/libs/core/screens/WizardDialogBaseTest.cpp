// The wizard widget: stages with their buttons, moving between them, read-only, and finishing
// through the dialog that holds it.
#include "tests/libs/core/screens/ScreenKitFixture.h"

#include "libs/core/screens/WizardDialogStage.h"

#include <QSignalSpy>

using namespace kit_screens;
using orvane::client::WizardHelper;
using orvane::test::waitUntil;

namespace {

class WizardDialogBaseTest : public ScreenKitFixture
{
protected:
    void SetUp() override
    {
        ScreenKitFixture::SetUp();
        dialog = std::make_unique<KitWizardDialog>(log);
        dialog->initialize();
        ASSERT_TRUE(dialog->isInitialized());
    }

    QList<bool> buttons() const
    {
        QList<bool> shown;
        for (int button : {WizardHelper::PreviousButton, WizardHelper::NextButton, WizardHelper::FinishButton,
                           WizardHelper::CancelButton})
            shown.append(dialog->wizard->isButtonShown(button));
        return shown;
    }

    std::unique_ptr<KitWizardDialog> dialog;
};

} // namespace

TEST_F(WizardDialogBaseTest, StagesMoveForwardOnlyWhenThePageAgreesAndShowTheirButtons)
{
    orvane::client::WizardDialogBase* wizard = dialog->wizard;
    QSignalSpy updated(wizard->wizardMeta(), &orvane::client::details::IWizardContainerMeta::stagesUpdated);
    EXPECT_EQ(*log, (QStringList{QStringLiteral("initUi"), QStringLiteral("basics enter")}));
    EXPECT_EQ(wizard->getStageCount(), 2);
    EXPECT_EQ(wizard->getStageName(1), QStringLiteral("Details"));
    //                         previous next  finish cancel
    EXPECT_EQ(buttons(), (QList<bool>{false, true, false, true}));

    log->clear();
    dialog->basics->nextAllowed = false;
    wizard->next();
    dialog->basics->nextAllowed = true;
    dialog->basics->valid = false;
    wizard->next();
    EXPECT_EQ(wizard->getCurrentStageIndex(), 0);
    EXPECT_FALSE(wizard->canJumpToStage(1, false));

    dialog->basics->valid = true;
    wizard->next();
    EXPECT_EQ(wizard->getCurrentStageIndex(), 1);
    EXPECT_EQ(*log, (QStringList{QStringLiteral("basics preNext"), QStringLiteral("basics preNext"),
                                 QStringLiteral("basics preNext"), QStringLiteral("basics leave"), QStringLiteral("details enter"),
                                 QStringLiteral("basics postNext")}));
    // The last stage offers Finish in place of Next.
    EXPECT_EQ(buttons(), (QList<bool>{true, false, true, true}));
    EXPECT_TRUE(dialog->detailsStage->getIsVisited());
    EXPECT_GE(updated.count(), 1);

    wizard->jumpToStage(0);
    EXPECT_EQ(wizard->getCurrentStageIndex(), 0);
    // A stage seen before can be jumped to again.
    EXPECT_TRUE(wizard->canJumpToStage(1, false));
}

TEST_F(WizardDialogBaseTest, StagesAreInsertedAndRemovedAtTheirPositions)
{
    orvane::client::WizardDialogBase* wizard = dialog->wizard;
    auto extra = std::make_shared<KitWizardPage>(wizard, log, QStringLiteral("extra"));
    auto stage = wizard->addStage(extra, WizardHelper::InnerPageButtonMask, QStringLiteral("Extra"), 1);
    EXPECT_EQ(wizard->getStageIndex(stage), 1);
    EXPECT_EQ(wizard->getStageIndex(dialog->detailsStage), 2);
    EXPECT_EQ(wizard->getStageName(1), QStringLiteral("Extra"));

    wizard->setCurrentStage(2);
    wizard->removeStage(stage);
    EXPECT_EQ(wizard->getStageIndex(stage), -1);
    EXPECT_EQ(wizard->getStageCount(), 2);
    // The current stage stays the same page.
    EXPECT_EQ(wizard->getCurrentStageIndex(), 1);
    EXPECT_EQ(wizard->getStage(1), dialog->detailsStage);
}

TEST_F(WizardDialogBaseTest, AnEditingWizardMayJumpAnywhereAndFinishOnEveryStage)
{
    orvane::client::WizardDialogBase* wizard = dialog->wizard;
    auto editStage = wizard->addStage(std::make_shared<KitWizardPage>(wizard, log, QStringLiteral("more")),
                                      WizardHelper::InnerEditorPageButtonMask, QStringLiteral("More"));
    wizard->setEditMode(true);
    EXPECT_FALSE(wizard->canJumpToStage(2, false));
    wizard->allowJumpToAllStages();
    wizard->jumpToStage(2);
    EXPECT_EQ(wizard->getCurrentStageIndex(), wizard->getStageIndex(editStage));
    EXPECT_TRUE(wizard->getEditMode());
}

TEST_F(WizardDialogBaseTest, ReadOnlyReachesThePagesAndHidesFinish)
{
    orvane::client::WizardDialogBase* wizard = dialog->wizard;
    wizard->setCurrentStage(1);
    log->clear();
    wizard->setAsReadOnly(true);
    EXPECT_EQ(*log, (QStringList{QStringLiteral("basics readOnly"), QStringLiteral("details readOnly")}));
    EXPECT_FALSE(wizard->isButtonShown(WizardHelper::FinishButton));
    wizard->finish();
    EXPECT_EQ(dialog->result(), 0);

    wizard->enableEdit(true);
    EXPECT_TRUE(wizard->isButtonShown(WizardHelper::FinishButton));
}

TEST_F(WizardDialogBaseTest, FinishAcceptsTheDialogAndCancelRejectsIt)
{
    dialog->wizard->setCurrentStage(1);
    dialog->details->valid = false;
    dialog->wizard->finish();
    EXPECT_EQ(dialog->result(), 0);

    dialog->details->valid = true;
    dialog->wizard->finish();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(log->contains(QStringLiteral("persist")));

    KitWizardDialog other(log);
    other.initialize();
    QSignalSpy rejected(&other, &QDialog::rejected);
    other.wizard->cancel();
    EXPECT_EQ(rejected.count(), 1);
}
