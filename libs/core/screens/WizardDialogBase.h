#pragma once

#include "libs/core/screens/IWizardContainer.h"
#include "libs/tasks/TaskManager.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace orvane::client {

class WizardDialogStage;
class WizardPageBase;

// The stages of a wizard, shown one at a time with their buttons, inside a dialog that holds it
// as a child widget. Finish (or the last stage's Finish) emits `accepted`, Cancel `rejected`; the
// dialog saves or closes. A stage's button mask (WizardHelper) says which buttons it offers;
// Next is never offered on the last stage, which offers Finish instead.
class WizardDialogBase : public QWidget,
                         public IWizardContainer,
                         public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>
{
    Q_OBJECT

public:
    using StagePtr = std::shared_ptr<WizardDialogStage>;

    explicit WizardDialogBase(QWidget* parent = nullptr);
    ~WizardDialogBase() override;

    // Inserts the stage at `position` (-1 or out of range appends) and hands it back.
    StagePtr addStage(std::shared_ptr<WizardPageBase> page, int buttonMask, const QString& caption, int position = -1);
    void removeStage(const StagePtr& stage);
    // The stage's current index; -1 when it is not in the wizard.
    int getStageIndex(const StagePtr& stage) const;
    StagePtr getStage(int index) const;
    void setCurrentStage(int index);

    // An editing wizard may jump to any stage it allows; a creating one goes forward stage by stage.
    void setEditMode(bool editMode);
    bool getEditMode() const { return editMode; }
    void allowJumpToAllStages(bool allow = true);
    // Off: the pages are read-only and nothing can be finished.
    void enableEdit(bool enabled);
    void setAsReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly; }
    QLabel* getHostValidationLabel() const { return validationLabel; }
    // Whether the wizard may be closed without finishing (every page agrees to drop its work).
    bool shouldClose();

    // IWizardContainer
    QWidget* widget() override { return this; }
    int getStageCount() const override;
    void jumpToStage(int index) override;
    bool canJumpToStage(int index, bool showErrors) override;
    int getCurrentStageIndex() const override;
    QString getStageName(int index) override;

    void next();
    void previous();
    void finish();
    void cancel();

    // Which buttons the current stage shows (for the dialog's own arrangement and tests).
    bool isButtonShown(int button) const;

Q_SIGNALS:
    void accepted();
    void rejected();
    void currentStageChanged(int index);

private:
    void moveTo(int index);
    void updateButtons();

    QList<StagePtr> stages;
    QStackedWidget* stack = nullptr;
    QLabel* validationLabel = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* finishButton = nullptr;
    QPushButton* cancelButton = nullptr;
    int current = -1;
    bool editMode = false;
    bool jumpToAll = false;
    bool readOnly = false;
};

} // namespace orvane::client
