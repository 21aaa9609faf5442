#pragma once

#include "libs/injector/Provider.h"

#include <memory>

namespace sauce {

// A provider that makes a raw instance and disposes of it itself: `get` wraps the result of
// `provide` in a shared pointer whose deleter calls `dispose`. The deleter keeps the provider
// alive when the provider is shared-owned, so disposal still works after the scope that made
// the provider has been left.
template <typename Iface>
class AbstractProvider : public Provider<Iface>, public std::enable_shared_from_this<AbstractProvider<Iface>>
{
public:
    std::shared_ptr<Iface> get() override
    {
        Iface* instance = provide();
        if (!instance)
            return {};
        std::shared_ptr<AbstractProvider<Iface>> keeper = this->weak_from_this().lock();
        AbstractProvider<Iface>* self = this;
        return std::shared_ptr<Iface>(instance, [keeper, self](Iface* disposed) { self->dispose(disposed); });
    }

    virtual Iface* provide() = 0;
    virtual void dispose(Iface* instance) = 0;
};

} // namespace sauce
