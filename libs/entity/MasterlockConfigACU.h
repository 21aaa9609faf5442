#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUMasterlockConfigReadersRelation.h"
#include "libs/entity/ACUMasterlockConfigRelation.h"
#include "libs/entity/MasterlockConfigAbstract.h"

#define ORVANE_DB_ROW_MasterlockConfigACU(FIELD, LINK)                             \
    FIELD(int, TriggerAux)                                                         \
    LINK(Many, Readers, Reader, Reader, ACUMasterlockConfigReadersRelation, First) \
    LINK(One, Acu, Acu, ACU, ACUMasterlockConfigRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(MasterlockConfigACU, MasterlockConfigAbstract, 70, ORVANE_DB_ROW_MasterlockConfigACU, )

} // namespace orvane::db
