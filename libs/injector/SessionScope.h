#pragma once

namespace sauce {

// One instance per session; requests outside an entered session are refused.
struct SessionScope
{
};

} // namespace sauce
