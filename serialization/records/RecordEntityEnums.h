#pragma once

// The entity enumerations that the records carry (declared by the entity library).

#include "libs/entity/ActivityCategory.h"
#include "libs/entity/ACUAcuType.h"
#include "libs/entity/AttendanceRequestStatus.h"
#include "libs/entity/CustomActivityKind.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/ShiftDetectionMethods.h"
#include "libs/entity/WorktimeCorrectionKind.h"
#include "libs/entity/WorktimeProblems.h"
#include "libs/entity/WorktimeProblemSeverities.h"
#include "libs/entity/WorktimeTerminalTerminalType.h"
