#pragma once

namespace sauce {

// One instance per injector, made on first request or by eager injection; always entered.
struct SingletonScope
{
};

} // namespace sauce
