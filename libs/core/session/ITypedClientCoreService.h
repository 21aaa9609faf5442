#pragma once

#include "libs/core/session/IClientCoreService.h"

#include <typeindex>
#include <typeinfo>

namespace orvane::client::core {

// Typed root of a client-core service I with its signal carrier IMeta, created at construction
// and deleted with the interface part.
template <typename I, typename IMeta>
class ITypedClientCoreService : public IClientCoreService
{
public:
    ITypedClientCoreService()
        : carrier(new IMeta())
    {
    }

    ~ITypedClientCoreService() override { delete carrier; }

    ITypedClientCoreService(const ITypedClientCoreService&) = delete;
    ITypedClientCoreService& operator=(const ITypedClientCoreService&) = delete;

    std::type_index interfaceType() const override { return std::type_index(typeid(I)); }

    virtual IMeta* meta() const { return carrier; }

private:
    IMeta* carrier = nullptr;
};

} // namespace orvane::client::core
