#include "libs/core/screens/WizardDialogBase.h"

#include "libs/core/screens/WizardPageBase.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvane::client {

WizardDialogBase::WizardDialogBase(QMap<QString, QVariant> pageArgs, QWidget* parent)
    : DialogBase(std::move(pageArgs), parent)
    , stack(new QStackedWidget(this))
{
    auto* box = new QVBoxLayout(this);
    box->addWidget(stack);
}

WizardDialogBase::~WizardDialogBase() = default;

void WizardDialogBase::addStage(WizardPageBase* page, int buttonMask, const QString& caption, int position)
{
    if (!page || getStageIndex(page) >= 0)
        return;
    if (position < 0 || position > stages.size())
        position = stages.size();
    stages.insert(position, Stage{page, buttonMask, caption});
    stack->insertWidget(position, page);
}

void WizardDialogBase::removeStage(WizardPageBase* page)
{
    const int index = getStageIndex(page);
    if (index < 0)
        return;
    stages.removeAt(index);
    stack->removeWidget(page);
    page->deleteLater();
}

int WizardDialogBase::getStageIndex(WizardPageBase* page) const
{
    for (int i = 0; i < stages.size(); ++i)
        if (stages.at(i).page == page)
            return i;
    return -1;
}

void WizardDialogBase::setCurrentStage(int index)
{
    if (index >= 0 && index < stages.size())
        stack->setCurrentIndex(index);
}

int WizardDialogBase::getCurrentStage() const
{
    return stack->currentIndex();
}

} // namespace orvane::client

#include "moc_WizardDialogBase.cpp"
