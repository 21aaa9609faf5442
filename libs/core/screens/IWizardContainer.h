#pragma once

#include "libs/core/screens/IWizardContainerMeta.h"

#include <QString>

#include <memory>

class QWidget;

namespace orvane::client {

// What a wizard header asks of the thing that holds the stages: a wizard widget, or a dialog that
// arranges its own pages as stages.
class IWizardContainer
{
public:
    IWizardContainer();
    virtual ~IWizardContainer();
    IWizardContainer(const IWizardContainer&) = delete;
    IWizardContainer& operator=(const IWizardContainer&) = delete;

    virtual QWidget* widget() = 0;
    virtual int getStageCount() const = 0;
    // Moves to the stage when canJumpToStage allows it.
    virtual void jumpToStage(int index) = 0;
    // Whether the wizard may move to the stage now; with showErrors the reasons are shown.
    virtual bool canJumpToStage(int index, bool showErrors) = 0;
    virtual int getCurrentStageIndex() const = 0;
    virtual QString getStageName(int index) = 0;

    details::IWizardContainerMeta* wizardMeta() const { return meta.get(); }

private:
    std::unique_ptr<details::IWizardContainerMeta> meta;
};

} // namespace orvane::client
