#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CertificateTypeCertificatesRelation.h"
#include "libs/entity/UserCertificatesRelation.h"

#define ORVANE_DB_ROW_Certificate(FIELD, LINK)                                                                \
    LINK(One, User, User, User, UserCertificatesRelation, Second)                                             \
    LINK(One, CertificateType, CertificateType, CertificateType, CertificateTypeCertificatesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(Certificate, Entity, 258, ORVANE_DB_ROW_Certificate, )

} // namespace orvane::db
