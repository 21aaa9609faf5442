#pragma once

#include "libs/core/screens/IChangeTracker.h"

#include <typeindex>

class QObject;

namespace orvane::common {

// Root of every screen interface. It owns the screen's signal carrier: a typed base replaces
// the carrier of the family base with the one of its interface (the old one is deleted).
// Every screen class inherits this part once (virtually), so `interfaceType` asked through
// it answers what the screen's typed base answers.
class IUIComponentBase : public IChangeTracker
{
public:
    IUIComponentBase() = default;
    ~IUIComponentBase() override;
    IUIComponentBase(const IUIComponentBase&) = delete;
    IUIComponentBase& operator=(const IUIComponentBase&) = delete;

    virtual std::type_index interfaceType() const = 0;

    QObject* carrierObject() const { return carrier; }

protected:
    void replaceCarrier(QObject* newCarrier);

private:
    QObject* carrier = nullptr;
};

} // namespace orvane::common
