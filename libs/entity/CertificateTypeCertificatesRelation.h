#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CertificateTypeCertificatesRelation, 456, CertificateType, Certificate, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
