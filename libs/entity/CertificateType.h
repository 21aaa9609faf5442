#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CertificateTypeBlockingReadersRelation.h"
#include "libs/entity/CertificateTypeExceptionUsersRelation.h"
#include "libs/entity/CertificateTypeResponsibleUsersRelation.h"

#define ORVANE_DB_ROW_CertificateType(FIELD, LINK)                                                          \
    FIELD(QString, Name)                                                                                    \
    LINK(Many, BlockingReaders, BlockingReader, Reader, CertificateTypeBlockingReadersRelation, First)      \
    LINK(Many, ResponsibleUsers, ResponsibleUser, User, CertificateTypeResponsibleUsersRelation, First)     \
    LINK(Many, EntryExceptionUsers, EntryExceptionUser, User, CertificateTypeExceptionUsersRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(CertificateType, Entity, 259, ORVANE_DB_ROW_CertificateType, )

} // namespace orvane::db
