#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorkRoleCertRequirementRelation, 1019, WorkRole, CertificateType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
