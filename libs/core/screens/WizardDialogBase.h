#pragma once

#include "libs/core/screens/DialogBase.h"

#include <QList>
#include <QString>

class QStackedWidget;

namespace orvane::client {

class WizardPageBase;

// A dialog that leads through stages, one wizard page each, shown one at a time.
class WizardDialogBase : public DialogBase
{
    Q_OBJECT

public:
    explicit WizardDialogBase(QMap<QString, QVariant> pageArgs, QWidget* parent = nullptr);
    ~WizardDialogBase() override;

    // Inserts the page at `position` (appends when out of range); the dialog owns the page.
    void addStage(WizardPageBase* page, int buttonMask, const QString& caption, int position = -1);
    void removeStage(WizardPageBase* page);
    int getStageIndex(WizardPageBase* page) const;
    int stageCount() const { return stages.size(); }
    void setCurrentStage(int index);
    int getCurrentStage() const;

private:
    struct Stage
    {
        WizardPageBase* page = nullptr;
        int buttonMask = 0;
        QString caption;
    };

    QList<Stage> stages;
    QStackedWidget* stack = nullptr;
};

} // namespace orvane::client
