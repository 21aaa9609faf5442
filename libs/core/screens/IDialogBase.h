#pragma once

#include "libs/core/screens/IUIComponentBase.h"

#include <typeindex>

class QDialog;

namespace orvane::common {

// A dialog opened through the UI factory.
class IDialogBase : public virtual IUIComponentBase
{
public:
    virtual QDialog* dialog() = 0;
    // Runs the dialog's set-up steps; the carrier's initializationFinished follows when done.
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;

    std::type_index interfaceType() const override { return std::type_index(typeid(void)); }
};

} // namespace orvane::common
