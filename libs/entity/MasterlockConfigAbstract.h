#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MasterlockConfigAbstract, Entity, 1011, ORVANE_DB_EMPTY_ROW, 70, 99)

} // namespace orvane::db
