#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MasterlockConfigAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MasterlockConfigACU, MasterlockConfigAbstract, 70, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
