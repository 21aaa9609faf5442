#pragma once

namespace orvane::common {

// Which entities a query answers: 1 the current ones only, 0 also removed and ended ones.
enum class EntityQueryMethod : int
{
    IncludeRemovedAndEnded = 0,
    CurrentOnly = 1
};

} // namespace orvane::common
