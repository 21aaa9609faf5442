#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCertificatesRelation, 462, User, Certificate, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
