#pragma once

#include "libs/tasks/IClientService.h"

#include <typeindex>
#include <typeinfo>

namespace sqnd::common {

// Typed root of a service interface I with its signal carrier IMeta: the interface part owns
// the carrier, created without a Qt parent at construction and deleted with the interface.
template <typename I, typename IMeta>
class ITypedClientService : public IClientService
{
public:
    ITypedClientService()
        : carrier(new IMeta())
    {
    }

    ~ITypedClientService() override { delete carrier; }

    ITypedClientService(const ITypedClientService&) = delete;
    ITypedClientService& operator=(const ITypedClientService&) = delete;

    std::type_index interfaceType() const override { return std::type_index(typeid(I)); }

    virtual IMeta* meta() const { return carrier; }

private:
    IMeta* carrier = nullptr;
};

} // namespace sqnd::common
