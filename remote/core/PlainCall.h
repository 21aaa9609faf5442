#pragma once

#include "libs/remote/RemoteServiceBase.h"

namespace orvane::remote {

// The method-specific steps of a body; a call with extra steps passes a type derived from this
// one that hides what it changes. prepare's value is held until the body ends.
struct PlainCall
{
    int prepare(RemoteServiceBase&) const { return 0; }
    template<class EnvelopeType>
    void followUp(RemoteServiceBase&, const EnvelopeType&) const
    {
    }
    void closing(RemoteServiceBase&) const {}
};

} // namespace orvane::remote
