#pragma once

namespace sauce {

// A binding key made of an interface and a name tag: `Named<IFoo, svctag::ServiceProxy>` is
// bound and resolved apart from the plain binding of IFoo. Resolving it yields a
// std::shared_ptr<IFoo>.
template <typename Iface, typename Name>
struct Named
{
    using Interface = Iface;
    using NameTag = Name;
};

} // namespace sauce
