#pragma once

#include <QString>

#include <memory>

namespace orvane::client {

class WizardPageBase;

// One stage of a wizard: its page, name, buttons and whether the operator has been there.
class WizardDialogStage
{
public:
    WizardDialogStage(std::shared_ptr<WizardPageBase> page, int buttonMask, QString name);

    const QString& getName() const { return name; }
    void setName(const QString& value) { name = value; }
    std::shared_ptr<WizardPageBase> getWizardPage() const { return page; }
    int getButtonMask() const { return buttonMask; }
    bool getIsVisited() const { return visited; }
    void setIsVisited(bool value) { visited = value; }

private:
    std::shared_ptr<WizardPageBase> page;
    int buttonMask = 0;
    QString name;
    bool visited = false;
};

} // namespace orvane::client
