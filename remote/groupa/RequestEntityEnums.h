#pragma once

// The entity enumerations that request rows send by name (declared by the entity library).

#include "libs/entity/AutomatedReportLogEntryStatus.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/PatrolRouteTraversalStatus.h"
#include "libs/entity/SavedFilterFilterType.h"
#include "libs/entity/WorktimeLogEntryEvent.h"
