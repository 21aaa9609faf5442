#pragma once

// The project's one JSON header. Only this file includes cereal's JSON archive,
// so RapidJSON is always built with cereal's throwing assertion and parses
// iteratively (deep documents cannot exhaust the stack while parsing).
#ifndef RAPIDJSON_PARSE_DEFAULT_FLAGS
#define RAPIDJSON_PARSE_DEFAULT_FLAGS kParseFullPrecisionFlag | kParseNanAndInfFlag | kParseIterativeFlag
#endif

#include <cereal/archives/json.hpp>
