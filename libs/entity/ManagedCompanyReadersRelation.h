#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ManagedCompanyReadersRelation(FIELD, HANDLE) \
    FIELD(int, AccessLevel)                                        \
    HANDLE(ManagedCompanies, First)

namespace orvane::db {

ORVANE_DB_RELATION(ManagedCompanyReadersRelation, 1011, ManagedCompany, Reader, ORVANE_DB_ROW_ManagedCompanyReadersRelation)

inline void setRelationValues(ManagedCompanyReadersRelation& relation, int accessLevel)
{
    relation.setAccessLevel(accessLevel);
}

} // namespace orvane::db
