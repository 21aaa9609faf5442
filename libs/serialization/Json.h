#pragma once

// The project's one JSON header. Only this file includes cereal's JSON archive,
// so RapidJSON is always built with cereal's throwing assertion and parses
// iteratively (deep documents cannot exhaust the stack while parsing).
//
// No full-precision number parsing: Debian's RapidJSON 1.1.0 indexes its table of
// cached powers out of bounds on that path for long numbers with a small exponent
// (128.74836467836484838364836483643636483648e-336 crashes the reader). The normal
// path rounds within the last bit, which no reader of ours depends on.
#ifndef RAPIDJSON_PARSE_DEFAULT_FLAGS
#define RAPIDJSON_PARSE_DEFAULT_FLAGS (kParseNanAndInfFlag | kParseIterativeFlag)
#endif

#include <cereal/archives/json.hpp>

#include <rapidjson/reader.h>

namespace rapidjson {
static_assert(((RAPIDJSON_PARSE_DEFAULT_FLAGS) & kParseFullPrecisionFlag) == 0,
              "full-precision parsing reads out of bounds on some numbers");
} // namespace rapidjson
