#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(VisitorCompanyUserRelation, 1031, VisitorCompany, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
