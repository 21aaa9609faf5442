#pragma once

#include "libs/entity/OrderingTerm.h"
#include "libs/entity/ProjectionRow.h"

#include <QDate>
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

#define ORVANE_DB_PERSON_LOCATION_COLUMNS(X)                \
    X(int, user_id)                                         \
    X(QString, user_displayName)                            \
    X(QString, user_firstName)                              \
    X(QString, user_lastName)                               \
    X(QString, user_photoUrl)                               \
    X(bool, user_isWatched)                                 \
    X(int, user_department_id)                              \
    X(QString, user_department_name)                        \
    X(int, user_accessGroup_id)                             \
    X(QString, user_accessGroup_name)                       \
    X(QString, user_guestType_name)                         \
    X(int, user_lastLocation_reader_id)                     \
    X(QString, user_lastLocation_reader_derivedName)        \
    X(int, user_lastLocation_worktimeTerminal_id)           \
    X(QString, user_lastLocation_worktimeTerminal_name)     \
    X(int, user_lastLocation_reader_role)                   \
    X(int, user_lastLocation_reader_door_id)                \
    X(int, user_lastLocation_zone_id)                       \
    X(QString, user_lastLocation_zone_name)                 \
    X(bool, user_lastLocation_zone_isProtected)             \
    X(QDateTime, user_lastLocation_updated)                 \
    X(int, user_lastLocation_effectiveLocation)             \
    X(QString, user_lastLocation_lastValidRead_readerName)  \
    X(QString, user_lastLocation_lastRead_readerName)       \
    X(int, user_managedCompany_id)                          \
    X(QString, user_managedCompany_name)

#define ORVANE_DB_USER_CERTIFICATES_TAB_COLUMNS(X)    \
    X(int, user_id)                                 \
    X(QString, user_displayName)                    \
    X(int, user_department_id)                      \
    X(QString, user_department_name)                \
    X(QDate, user_certificates_validTo)             \
    X(int, user_certificates_certificateType_id)    \
    X(QString, user_certificates_certificateType_name)

#define ORVANE_DB_USERS_COLUMNS(X) \
    X(int, user_id)                \
    X(QString, user_displayName)

#define ORVANE_DB_VISITORS_COLUMNS(X)             \
    X(int, user_id)                               \
    X(int, user_userId)                           \
    X(QString, user_displayName)                  \
    X(bool, user_isAnonymous)                     \
    X(QString, user_nationality)                  \
    X(int, user_company_id)                       \
    X(QString, user_company_name)                 \
    X(QDateTime, user_validFrom)                  \
    X(QDateTime, user_validTo)                    \
    X(bool, user_isActive)                        \
    X(int, user_guestType_id)                     \
    X(QString, user_guestType_name)               \
    X(int, user_cards_id)                         \
    X(QString, user_cards_number)                 \
    X(QString, user_cards_formattedNumberData)    \
    X(QString, user_cards_issuerAdmin_fullName)   \
    X(QString, user_truck_licensePlate)           \
    X(QString, user_truck_container1)             \
    X(QString, user_truck_container2)

namespace orvane::db::UserQuery {

namespace detail {
struct UserShiftsOrderingTag;
struct WorktimeUsersOrderingTag;
struct PersonLocationOrderingTag;
struct VisitorsOrderingTag;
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

// Ordering of the people of the observation widget and of its export.
class getProjectionForPersonLocationOrdering : public OrderingTerm<detail::PersonLocationOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;

    static const getProjectionForPersonLocationOrdering user_displayName_Ascending;
};

inline const getProjectionForPersonLocationOrdering getProjectionForPersonLocationOrdering::user_displayName_Ascending{
    QStringLiteral("user_displayName_Ascending")};

// One person of the observation widget with where they were seen last; every column may be
// missing. The reader role and the effective location travel as numbers.
struct getProjectionForPersonLocationRow
{
    ORVANE_DB_PERSON_LOCATION_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

// One user with one of their certificates (or none) for the users-by-certificate overview; every
// column may be missing.
struct getProjectionForUserCertificatesTabRow
{
    ORVANE_DB_USER_CERTIFICATES_TAB_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

// A user by id and display name, as pickers list them.
struct getProjectionForUsersRow
{
    ORVANE_DB_USERS_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

// Ordering of the visitors list and of its export.
class getProjectionForVisitorsOrdering : public OrderingTerm<detail::VisitorsOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;
};

// One visitor with their company, guest type, card and vehicle; every column may be missing.
struct getProjectionForVisitorsRow
{
    ORVANE_DB_VISITORS_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::db::UserQuery

Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForUserShiftsOrdering)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForWorktimeUsersOrdering)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForWorktimeUsersRow)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForPersonLocationOrdering)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForPersonLocationRow)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForUserCertificatesTabRow)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForUsersRow)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForVisitorsOrdering)
Q_DECLARE_METATYPE(orvane::db::UserQuery::getProjectionForVisitorsRow)
