#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CertificateTypeBlockingReadersRelation, 526, CertificateType, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
