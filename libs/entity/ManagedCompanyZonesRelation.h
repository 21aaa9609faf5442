#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ManagedCompanyZonesRelation(FIELD, HANDLE) \
    FIELD(int, AccessLevel)                                      \
    HANDLE(ManagedCompanies, First)

namespace orvane::db {

ORVANE_DB_RELATION(ManagedCompanyZonesRelation, 1012, ManagedCompany, AccessZone, ORVANE_DB_ROW_ManagedCompanyZonesRelation)

inline void setRelationValues(ManagedCompanyZonesRelation& relation, int accessLevel)
{
    relation.setAccessLevel(accessLevel);
}

} // namespace orvane::db
