#pragma once

#include "libs/entity/EntityClass.h"

// Order: the reader's position in the route (0 first); TimeLimit: minutes allowed for it.
#define ORVANE_DB_ROW_PatrolRouteReadersRelation(FIELD, HANDLE) \
    FIELD(QDateTime, HistoricValidFrom)                         \
    FIELD(QDateTime, HistoricValidTo)                           \
    FIELD(int, Order)                                           \
    FIELD(int, TimeLimit)                                       \
    HANDLE(Readers, Second)                                     \
    HANDLE(PatrolRoutes, First)

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteReadersRelation, 108, PatrolRoute, Reader, ORVANE_DB_ROW_PatrolRouteReadersRelation)

inline void setRelationValues(PatrolRouteReadersRelation& relation,
                              const QDateTime& validFrom, const QDateTime& validTo, int order, int timeLimit)
{
    relation.setHistoricValidFrom(validFrom);
    relation.setHistoricValidTo(validTo);
    relation.setOrder(order);
    relation.setTimeLimit(timeLimit);
}

} // namespace orvane::db
