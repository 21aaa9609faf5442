#pragma once

#include "libs/injector/DependencyTraits.h"
#include "libs/injector/Named.h"
#include "libs/injector/ServiceProxy.h"

#include <memory>

namespace orvane::client {

// The binding key of a remote service: its proxy binding. Local services are requested by
// their plain interface.
template <typename I>
using RemoteService = sauce::Named<I, orvane::common::svctag::ServiceProxy>;

// What a binding key resolves to.
template <typename Key>
using ServicePointer = std::shared_ptr<typename sauce::detail::DependencyTraits<Key>::Interface>;

} // namespace orvane::client
