#pragma once

#include "libs/core/screens/IUIComponentBase.h"

#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace orvane::common {

// The typed base through which a screen class implements its interface I: it answers
// `interfaceType` with I (the key of I's factory) and, as the screen is constructed, gives the
// screen a new carrier IMeta, which the interface part owns from then on.
template <typename I, typename IMeta>
class ITypedScreenBase : public virtual I
{
    static_assert(std::is_base_of_v<IUIComponentBase, I>, "I must be a screen interface");

public:
    ITypedScreenBase() { this->replaceCarrier(new IMeta()); }

    std::type_index interfaceType() const override { return std::type_index(typeid(I)); }

    IMeta* meta() const { return static_cast<IMeta*>(this->carrierObject()); }
};

} // namespace orvane::common
