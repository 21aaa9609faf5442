#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/PatrolRouteGuardGroupsRelation.h"
#include "libs/entity/PatrolRouteGuardUsersRelation.h"
#include "libs/entity/PatrolRouteIssuersRelation.h"
#include "libs/entity/PatrolRouteObserversRelation.h"
#include "libs/entity/PatrolRouteReadersRelation.h"
#include "libs/entity/PatrolRouteSchedulesRelation.h"
#include "libs/entity/PatrolRouteTraversalsRelation.h"

#define ORVANE_DB_ROW_PatrolRoute(FIELD, LINK)                                                    \
    FIELD(QString, Name)                                                                          \
    LINK(Many, Readers, Reader, Reader, PatrolRouteReadersRelation, First)                        \
    LINK(Many, ScheduledTasks, ScheduledTask, ScheduledTask, PatrolRouteSchedulesRelation, First) \
    LINK(Many, Traversals, Traversal, PatrolRouteTraversal, PatrolRouteTraversalsRelation, First) \
    LINK(Many, GuardUsers, GuardUser, User, PatrolRouteGuardUsersRelation, First)                 \
    LINK(Many, GuardGroups, GuardGroup, AccessGroup, PatrolRouteGuardGroupsRelation, First)       \
    LINK(Many, IssuerAdmins, IssuerAdmin, Administrator, PatrolRouteIssuersRelation, First)       \
    LINK(Many, ObserverAdmins, ObserverAdmin, Administrator, PatrolRouteObserversRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(PatrolRoute, Entity, 102, ORVANE_DB_ROW_PatrolRoute, )

} // namespace orvane::db
