#pragma once

#include "libs/entity/CompanyCalendarEmailNotificationRulesRelation.h"
#include "libs/entity/EmailNotificationRuleACUsRelation.h"
#include "libs/entity/EmailNotificationRuleAdministratorsRelation.h"
#include "libs/entity/EmailNotificationRuleDoorsRelation.h"
#include "libs/entity/EmailNotificationRuleGroupsRelation.h"
#include "libs/entity/EmailNotificationRuleUsersRelation.h"
#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_EmailNotificationRule(FIELD, LINK)                                                    \
    LINK(Many, Acus, Acu, ACU, EmailNotificationRuleACUsRelation, First)                                    \
    LINK(Many, Administrators, Administrator, Administrator, EmailNotificationRuleAdministratorsRelation, First) \
    LINK(Many, Doors, Door, Door, EmailNotificationRuleDoorsRelation, First)                                \
    LINK(Many, AccessGroups, AccessGroup, AccessGroup, EmailNotificationRuleGroupsRelation, First)          \
    LINK(Many, Users, User, User, EmailNotificationRuleUsersRelation, First)                                \
    LINK(One, CompanyCalendar, CompanyCalendar, CompanyCalendar, CompanyCalendarEmailNotificationRulesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(EmailNotificationRule, Entity, 187, ORVANE_DB_ROW_EmailNotificationRule, )

} // namespace orvane::db
