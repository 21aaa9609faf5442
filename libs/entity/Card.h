#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CardCardTypeRelation.h"
#include "libs/entity/CardStatusRelation.h"
#include "libs/entity/CardUserRelation.h"

#define ORVANE_DB_ROW_Card(FIELD, LINK)                                  \
    FIELD(QString, Number)                                               \
    FIELD(QString, FormattedNumberData)                                  \
    FIELD(QDateTime, ValidFrom)                                          \
    FIELD(QDateTime, ValidTo)                                            \
    LINK(One, CardType, CardType, CardType, CardCardTypeRelation, First) \
    LINK(One, User, User, User, CardUserRelation, First)                 \
    LINK(One, Status, Status, CardStatus, CardStatusRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Card, Entity, 19, ORVANE_DB_ROW_Card, )

} // namespace orvane::db
