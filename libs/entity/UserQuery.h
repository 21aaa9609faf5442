#pragma once

#include "libs/entity/OrderingTerm.h"
#include "libs/entity/ProjectionRow.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// Projections of the user query: the ordering terms that requests send as their text, and the
// worktime users row that replies carry.
#define ORVANE_DB_WORKTIME_USERS_COLUMNS(X)              \
    X(int, user_id)                                      \
    X(int, user_department_id)                           \
    X(int, user_worktimeProfiles_id)                     \
    X(QString, user_displayName)                         \
    X(QString, user_department_name)                     \
    X(QString, user_worktimeProfiles_name)               \
    X(QDateTime, user_worktimeProfiles_relation_validFrom) \
    X(QDateTime, user_worktimeProfiles_relation_validTo)

namespace orvane::db::UserQuery {

namespace detail {
struct UserShiftsOrderingTag;
struct WorktimeUsersOrderingTag;
} // namespace detail

// Ordering of the users of the shift calendar.
class getProjectionForUserShiftsOrdering : public OrderingTerm<detail::UserShiftsOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;

    static const getProjectionForUserShiftsOrdering user_displayName_Ascending;
};

inline const getProjectionForUserShiftsOrdering getProjectionForUserShiftsOrdering::user_displayName_Ascending{
    QStringLiteral("user_displayName_Ascending")};

// Ordering of the rows of the worktime users projection.
class getProjectionForWorktimeUsersOrdering : public OrderingTerm<detail::WorktimeUsersOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;
};

// One user of the worktime profiles tab with the profile assigned to them; every column may be
// missing from the projection.
struct getProjectionForWorktimeUsersRow
{
    ORVANE_DB_WORKTIME_USERS_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::db::UserQuery

Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForUserShiftsOrdering)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForWorktimeUsersOrdering)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForWorktimeUsersRow)
