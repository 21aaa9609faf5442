#pragma once

#include "libs/entity/OrderingTerm.h"
#include "libs/entity/ProjectionRow.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// Projections of the card query: the rows of the card list and of a card's history, and the
// ordering terms of the card list.
#define ORVANE_DB_CARD_LIST_ORDERING(X, Class) \
    X(Class, card_formattedNumberData)         \
    X(Class, card_cardType_kind)               \
    X(Class, card_cardType_function)           \
    X(Class, card_user_displayName)            \
    X(Class, card_issuerAdmin_fullName)        \
    X(Class, card_user_validFrom)              \
    X(Class, card_user_validTo)                \
    X(Class, card_validFrom)                   \
    X(Class, card_validTo)                     \
    X(Class, card_status_state)

#define ORVANE_DB_CARD_LIST_COLUMNS(X)                 \
    X(int, card_id)                                    \
    X(QString, card_number)                            \
    X(QString, card_formattedNumberData)               \
    X(int, card_cardType_kind)                         \
    X(int, card_cardType_function)                     \
    X(QString, card_user_displayName)                  \
    X(QString, card_user_firstName)                    \
    X(QString, card_user_lastName)                     \
    X(QDateTime, card_user_validFrom)                  \
    X(QDateTime, card_user_validTo)                    \
    X(QDateTime, card_user_relation_historicValidFrom) \
    X(QString, card_issuerAdmin_fullName)              \
    X(QDateTime, card_validFrom)                       \
    X(QDateTime, card_validTo)                         \
    X(int, card_status_state)

#define ORVANE_DB_CARD_HISTORY_COLUMNS(X)                \
    X(int, card_id)                                      \
    X(QString, card_number)                              \
    X(QString, card_formattedNumberData)                 \
    X(QDateTime, card_status_relation_historicValidFrom) \
    X(QDateTime, card_status_relation_historicValidTo)   \
    X(int, card_status_state)                            \
    X(int, card_cardType_kind)                           \
    X(int, card_cardType_function)                       \
    X(int, card_user_id)                                 \
    X(QString, card_user_displayName)                    \
    X(int, card_issuerAdmin_id)                          \
    X(QString, card_issuerAdmin_fullName)

namespace orvane::db::CardQuery {

namespace detail {
struct getProjectionForCardListOrderingTag;
} // namespace detail

// Ordering of the card list: its ten sortable columns, each ascending and descending.
class getProjectionForCardListOrdering : public OrderingTerm<detail::getProjectionForCardListOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;

    ORVANE_DB_CARD_LIST_ORDERING(ORVANE_DB_ORDERING_DECLARE, getProjectionForCardListOrdering)
};

ORVANE_DB_CARD_LIST_ORDERING(ORVANE_DB_ORDERING_DEFINE, getProjectionForCardListOrdering)

// One card of the card list; every column may be missing.
struct getProjectionForCardListRow
{
    ORVANE_DB_CARD_LIST_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

// One status period of a card's history; every column may be missing.
struct getProjectionForCardHistoryRow
{
    ORVANE_DB_CARD_HISTORY_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::db::CardQuery

Q_DECLARE_METATYPE(orvane::db::CardQuery::getProjectionForCardListOrdering)
Q_DECLARE_METATYPE(orvane::db::CardQuery::getProjectionForCardListRow)
Q_DECLARE_METATYPE(orvane::db::CardQuery::getProjectionForCardHistoryRow)
