#pragma once

#include <experimental/optional>

// The columns of a projection row, from one column list COLUMNS(X) that calls X(Type, name)
// per column in the row's order: the row's body holds COLUMNS(ORVANE_DB_PROJECTION_COLUMN),
// which gives the member name_ holding no value until the reply carries the column "name".
// The rows declare serialize() only; their field tables are compiled with the JSON archives.
#define ORVANE_DB_PROJECTION_COLUMN(Type, name) std::experimental::optional<Type> name##_;
