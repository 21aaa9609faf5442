#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CertificateTypeExceptionUsersRelation, 530, CertificateType, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
