#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DepartmentAllowedWorkRolesRelation.h"
#include "libs/entity/UserAllowedWorkRolesRelation.h"
#include "libs/entity/WorkRoleCertRequirementRelation.h"
#include "libs/entity/WorkRoleDefaultRequirementRelation.h"

#define ORVANE_DB_ROW_WorkRole(FIELD, LINK)                                                                               \
    FIELD(QString, Name)                                                                                                  \
    FIELD(int, Color)                                                                                                     \
    LINK(Many, AllowedDepartments, AllowedDepartment, Department, DepartmentAllowedWorkRolesRelation, Second)             \
    LINK(Many, AllowedUsers, AllowedUser, User, UserAllowedWorkRolesRelation, Second)                                     \
    LINK(Many, RequiredCertificates, RequiredCertificate, CertificateType, WorkRoleCertRequirementRelation, First)        \
    LINK(Many, DefaultRequirements, DefaultRequirement, WorkResourcesTemplate, WorkRoleDefaultRequirementRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(WorkRole, Entity, 280, ORVANE_DB_ROW_WorkRole, )

} // namespace orvane::db
