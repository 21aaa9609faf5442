#include "libs/core/screens/WizardDialogBase.h"

#include "libs/core/screens/WizardDialogStage.h"
#include "libs/core/screens/WizardHelper.h"
#include "libs/core/screens/WizardPageBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvane::client {

WizardDialogBase::WizardDialogBase(QWidget* parent)
    : QWidget(parent)
    , stack(new QStackedWidget(this))
    , validationLabel(new QLabel(this))
    , previousButton(new QPushButton(tr("Previous"), this))
    , nextButton(new QPushButton(tr("Next"), this))
    , finishButton(new QPushButton(tr("Finish"), this))
    , cancelButton(new QPushButton(tr("Cancel"), this))
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(stack, 1);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(validationLabel, 1);
    for (QPushButton* button : {previousButton, cancelButton, nextButton, finishButton})
        bottom->addWidget(button);
    box->addLayout(bottom);
    connect(previousButton, &QPushButton::clicked, this, &WizardDialogBase::previous);
    connect(nextButton, &QPushButton::clicked, this, &WizardDialogBase::next);
    connect(finishButton, &QPushButton::clicked, this, &WizardDialogBase::finish);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialogBase::cancel);
    updateButtons();
}

WizardDialogBase::~WizardDialogBase()
{
    // The pages are shared with their creator: take them out of the widget tree first.
    for (const StagePtr& stage : stages)
        if (WizardPageBase* page = stage->getWizardPage().get())
            page->setParent(nullptr);
    finishManagedTasks();
}

WizardDialogBase::StagePtr WizardDialogBase::addStage(std::shared_ptr<WizardPageBase> page, int buttonMask,
                                                      const QString& caption, int position)
{
    if (!page)
        return nullptr;
    if (position < 0 || position > stages.size())
        position = stages.size();
    auto stage = std::make_shared<WizardDialogStage>(page, buttonMask, caption);
    stages.insert(position, stage);
    stack->insertWidget(position, page.get());
    page->setReadOnly(readOnly);
    if (current < 0) {
        moveTo(0);
    } else {
        if (position <= current)
            ++current;
        stack->setCurrentIndex(current);
        updateButtons();
        emit wizardMeta()->stagesUpdated();
    }
    return stage;
}

void WizardDialogBase::removeStage(const StagePtr& stage)
{
    const int index = getStageIndex(stage);
    if (index < 0)
        return;
    const bool wasCurrent = index == current;
    if (wasCurrent)
        stage->getWizardPage()->onPageLeave();
    stages.removeAt(index);
    stack->removeWidget(stage->getWizardPage().get());
    stage->getWizardPage()->setParent(nullptr);
    if (stages.isEmpty()) {
        current = -1;
    } else if (wasCurrent) {
        current = -1;
        moveTo(qMin(index, stages.size() - 1));
        return;
    } else if (index < current) {
        --current;
    }
    if (current >= 0)
        stack->setCurrentIndex(current);
    updateButtons();
    emit wizardMeta()->stagesUpdated();
}

int WizardDialogBase::getStageIndex(const StagePtr& stage) const
{
    return stages.indexOf(stage);
}

WizardDialogBase::StagePtr WizardDialogBase::getStage(int index) const
{
    return index >= 0 && index < stages.size() ? stages.at(index) : nullptr;
}

void WizardDialogBase::setCurrentStage(int index)
{
    if (index >= 0 && index < stages.size())
        moveTo(index);
}

void WizardDialogBase::setEditMode(bool value)
{
    editMode = value;
    updateButtons();
}

void WizardDialogBase::allowJumpToAllStages(bool allow)
{
    jumpToAll = allow;
    emit wizardMeta()->stagesUpdated();
}

void WizardDialogBase::enableEdit(bool enabled)
{
    setAsReadOnly(!enabled);
}

void WizardDialogBase::setAsReadOnly(bool value)
{
    readOnly = value;
    for (const StagePtr& stage : stages)
        stage->getWizardPage()->setReadOnly(value);
    updateButtons();
}

bool WizardDialogBase::shouldClose()
{
    for (const StagePtr& stage : stages)
        if (!stage->getWizardPage()->preDiscardOperations())
            return false;
    return true;
}

int WizardDialogBase::getStageCount() const
{
    return stages.size();
}

void WizardDialogBase::jumpToStage(int index)
{
    if (index == current || !canJumpToStage(index, true))
        return;
    moveTo(index);
}

bool WizardDialogBase::canJumpToStage(int index, bool showErrors)
{
    if (index < 0 || index >= stages.size())
        return false;
    if (index <= current)
        return true;
    // Forward: the current page must be in order; a creating wizard goes one stage at a time
    // or back to stages it has seen.
    const bool reachable = jumpToAll || index == current + 1 || stages.at(index)->getIsVisited();
    if (!reachable)
        return false;
    WizardPageBase* page = current >= 0 ? stages.at(current)->getWizardPage().get() : nullptr;
    if (!page || readOnly)
        return true;
    Q_UNUSED(showErrors);
    return page->validateInput();
}

int WizardDialogBase::getCurrentStageIndex() const
{
    return current;
}

QString WizardDialogBase::getStageName(int index)
{
    const StagePtr stage = getStage(index);
    return stage ? stage->getName() : QString();
}

void WizardDialogBase::next()
{
    if (current < 0 || current + 1 >= stages.size())
        return;
    WizardPageBase* page = stages.at(current)->getWizardPage().get();
    if (!page->preNextOperations() || !canJumpToStage(current + 1, true))
        return;
    moveTo(current + 1);
    page->postNextOperations();
}

void WizardDialogBase::previous()
{
    if (current <= 0)
        return;
    WizardPageBase* page = stages.at(current)->getWizardPage().get();
    if (!page->prePreviousOperations())
        return;
    moveTo(current - 1);
    page->postPreviousOperations();
}

void WizardDialogBase::finish()
{
    if (readOnly || current < 0)
        return;
    WizardPageBase* page = stages.at(current)->getWizardPage().get();
    if (!page->validateInput())
        return;
    emit accepted();
}

void WizardDialogBase::cancel()
{
    if (!shouldClose())
        return;
    for (const StagePtr& stage : stages)
        stage->getWizardPage()->postDiscardOperations();
    emit rejected();
}

bool WizardDialogBase::isButtonShown(int button) const
{
    if (current < 0)
        return button == WizardHelper::CancelButton;
    const int mask = stages.at(current)->getButtonMask();
    const bool last = current + 1 == stages.size();
    switch (button) {
    case WizardHelper::PreviousButton:
        return current > 0 && (mask & WizardHelper::PreviousButton);
    case WizardHelper::NextButton:
        return !last && (mask & WizardHelper::NextButton);
    case WizardHelper::FinishButton:
        return !readOnly && (last || (mask & WizardHelper::FinishButton));
    case WizardHelper::CancelButton:
        return (mask & WizardHelper::CancelButton) || readOnly;
    default:
        return false;
    }
}

void WizardDialogBase::moveTo(int index)
{
    if (index < 0 || index >= stages.size())
        return;
    if (current >= 0 && current < stages.size() && current != index)
        stages.at(current)->getWizardPage()->onPageLeave();
    const bool changed = current != index;
    current = index;
    stack->setCurrentIndex(index);
    stages.at(index)->setIsVisited(true);
    if (changed)
        stages.at(index)->getWizardPage()->onPageEnter();
    updateButtons();
    emit currentStageChanged(index);
    emit wizardMeta()->stagesUpdated();
}

void WizardDialogBase::updateButtons()
{
    previousButton->setVisible(isButtonShown(WizardHelper::PreviousButton));
    nextButton->setVisible(isButtonShown(WizardHelper::NextButton));
    finishButton->setVisible(isButtonShown(WizardHelper::FinishButton));
    cancelButton->setVisible(isButtonShown(WizardHelper::CancelButton));
}

} // namespace orvane::client

#include "moc_WizardDialogBase.cpp"
