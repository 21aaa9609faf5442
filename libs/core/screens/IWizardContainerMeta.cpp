#include "libs/core/screens/IWizardContainerMeta.h"

namespace orvane::client::details {

IWizardContainerMeta::IWizardContainerMeta(QObject* parent)
    : QObject(parent)
{
}

IWizardContainerMeta::~IWizardContainerMeta() = default;

} // namespace orvane::client::details

#include "moc_IWizardContainerMeta.cpp"
