#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DepartmentAdministratorsRelation.h"
#include "libs/entity/DepartmentParentRelation.h"
#include "libs/entity/DepartmentResponsibleUserRelation.h"
#include "libs/entity/DepartmentSubDepartmentsRelation.h"
#include "libs/entity/DepartmentUserRelation.h"

#define ORVANE_DB_ROW_Department(FIELD, LINK)                                                         \
    FIELD(QString, Name)                                                                              \
    FIELD(QString, FullPath)                                                                          \
    LINK(Many, Users, User, User, DepartmentUserRelation, Second)                                      \
    LINK(Many, ResponsibleUsers, ResponsibleUser, User, DepartmentResponsibleUserRelation, Second)     \
    LINK(Many, Administrators, Administrator, Administrator, DepartmentAdministratorsRelation, First) \
    LINK(One, Parent, Parent, Department, DepartmentParentRelation, First)                            \
    LINK(Many, SubDepartments, SubDepartment, Department, DepartmentSubDepartmentsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Department, Entity, 23, ORVANE_DB_ROW_Department, )

} // namespace orvane::db
