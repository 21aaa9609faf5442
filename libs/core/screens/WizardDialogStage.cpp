#include "libs/core/screens/WizardDialogStage.h"

#include "libs/core/screens/WizardPageBase.h"

namespace orvane::client {

WizardDialogStage::WizardDialogStage(std::shared_ptr<WizardPageBase> page, int buttonMask, QString name)
    : page(std::move(page))
    , buttonMask(buttonMask)
    , name(std::move(name))
{
}

} // namespace orvane::client
