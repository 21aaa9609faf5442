#pragma once

namespace sauce::detail {

// Scope of a binding declared without one: every request makes a new instance.
struct Unscoped
{
};

} // namespace sauce::detail
