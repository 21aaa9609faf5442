#include "libs/core/screens/IWizardContainer.h"

namespace orvane::client {

IWizardContainer::IWizardContainer()
    : meta(std::make_unique<details::IWizardContainerMeta>())
{
}

IWizardContainer::~IWizardContainer() = default;

} // namespace orvane::client
