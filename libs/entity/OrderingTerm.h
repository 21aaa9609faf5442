#pragma once

#include <QString>

namespace orvane::db {

// One ordering term of a projection query: a column and a direction written as one text
// ("card_validTo_Descending"), which is what requests send. Tag keeps the orderings of
// different projections apart.
template<class Tag>
class OrderingTerm
{
public:
    OrderingTerm() = default;
    explicit OrderingTerm(QString text_)
        : termText(std::move(text_))
    {
    }

    const QString& text() const { return termText; }

    bool operator==(const OrderingTerm& other) const { return termText == other.termText; }
    bool operator!=(const OrderingTerm& other) const { return termText != other.termText; }

private:
    QString termText;
};

} // namespace orvane::db

// The two terms of each sortable column of an ordering class, from one column list
// COLUMNS(X, Class) that calls X(Class, column) per column: the class body holds
// COLUMNS(ORVANE_DB_ORDERING_DECLARE, Class), the namespace after it
// COLUMNS(ORVANE_DB_ORDERING_DEFINE, Class); column_Ascending holds the text "column_Ascending".
#define ORVANE_DB_ORDERING_DECLARE(Class, column) \
    static const Class column##_Ascending;        \
    static const Class column##_Descending;

#define ORVANE_DB_ORDERING_DEFINE(Class, column)                                        \
    inline const Class Class::column##_Ascending{QStringLiteral(#column "_Ascending")}; \
    inline const Class Class::column##_Descending{QStringLiteral(#column "_Descending")};
