#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UploadTransactionACURelation.h"

#define ORVANE_DB_ROW_UploadTransaction(FIELD, LINK)              \
    LINK(One, Acu, Acu, ACU, UploadTransactionACURelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(UploadTransaction, Entity, 62, ORVANE_DB_ROW_UploadTransaction, )

} // namespace orvane::db
