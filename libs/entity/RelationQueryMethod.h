#pragma once

namespace orvane::common {

// Which relations a link query answers: 1 the current ones only, 0 also ended ones.
enum class RelationQueryMethod : int
{
    IncludeEnded = 0,
    CurrentOnly = 1
};

} // namespace orvane::common
