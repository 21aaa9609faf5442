#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AdminGroupRelation(FIELD, HANDLE) \
    FIELD(QDateTime, HistoricValidFrom)                 \
    FIELD(QDateTime, HistoricValidTo)                   \
    FIELD(bool, IsSuspended)                            \
    HANDLE(AdminGroups, Second)

namespace orvane::db {

ORVANE_DB_RELATION(AdminGroupRelation, 21, Administrator, AdminGroup, ORVANE_DB_ROW_AdminGroupRelation)

inline void setRelationValues(AdminGroupRelation& relation,
                              const QDateTime& validFrom, const QDateTime& validTo, bool isSuspended)
{
    relation.setHistoricValidFrom(validFrom);
    relation.setHistoricValidTo(validTo);
    relation.setIsSuspended(isSuspended);
}

} // namespace orvane::db
