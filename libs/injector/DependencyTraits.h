#pragma once

#include "libs/injector/Named.h"
#include "libs/injector/Unnamed.h"

namespace sauce::detail {

// Splits a requested key into the interface handed out and the name tag it is bound under.
template <typename Dependency>
struct DependencyTraits
{
    using Interface = Dependency;
    using NameTag = Unnamed;
};

template <typename Iface, typename Name>
struct DependencyTraits<Named<Iface, Name>>
{
    using Interface = Iface;
    using NameTag = Name;
};

} // namespace sauce::detail
