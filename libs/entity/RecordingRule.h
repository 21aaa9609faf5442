#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CompanyCalendarRecordingRulesRelation.h"
#include "libs/entity/RecordingRuleDoorsRelation.h"
#include "libs/entity/RecordingRuleGroupsRelation.h"
#include "libs/entity/RecordingRuleUsersRelation.h"
#include "libs/entity/RecordingRuleWorktimeTerminalRelation.h"

#define ORVANE_DB_ROW_RecordingRule(FIELD, LINK)                                                                    \
    FIELD(QString, Name)                                                                                            \
    FIELD(bool, IsDisabled)                                                                                         \
    LINK(One, CompanyCalendar, CompanyCalendar, CompanyCalendar, CompanyCalendarRecordingRulesRelation, First)      \
    LINK(Many, Doors, Door, Door, RecordingRuleDoorsRelation, First)                                                \
    LINK(Many, Groups, Group, AccessGroup, RecordingRuleGroupsRelation, First)                                      \
    LINK(Many, Users, User, User, RecordingRuleUsersRelation, First)                                                \
    LINK(Many, WorktimeTerminals, WorktimeTerminal, WorktimeTerminal, RecordingRuleWorktimeTerminalRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(RecordingRule, Entity, 143, ORVANE_DB_ROW_RecordingRule, )

} // namespace orvane::db
