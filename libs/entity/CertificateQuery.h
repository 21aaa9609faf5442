#pragma once

#include "libs/entity/OrderingTerm.h"
#include "libs/entity/ProjectionRow.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// Projection of the certificate query: the rows of the certificate list and their ordering terms.
#define ORVANE_DB_CERTIFICATE_LIST_ORDERING(X, Class) \
    X(Class, certificate_certificateType_name)        \
    X(Class, certificate_user_displayName)            \
    X(Class, certificate_user_department_name)        \
    X(Class, certificate_validFrom)                   \
    X(Class, certificate_validTo)                     \
    X(Class, certificate_issuedOn)                    \
    X(Class, certificate_identifier)

#define ORVANE_DB_CERTIFICATE_LIST_COLUMNS(X)     \
    X(int, certificate_id)                        \
    X(QDate, certificate_validFrom)               \
    X(QDate, certificate_validTo)                 \
    X(QString, certificate_identifier)            \
    X(QDateTime, certificate_issuedOn)            \
    X(int, certificate_user_id)                   \
    X(QString, certificate_user_displayName)      \
    X(QString, certificate_user_department_name)  \
    X(int, certificate_certificateType_id)        \
    X(QString, certificate_certificateType_name)  \
    X(bool, certificate_certificateType_isActive) \
    X(int, certificate_issuerAdmin_id)            \
    X(QString, certificate_issuerAdmin_fullName)

namespace orvane::db::CertificateQuery {

namespace detail {
struct getProjectionForCertificateListOrderingTag;
} // namespace detail

// Ordering of the certificate list: its seven sortable columns, each ascending and descending.
class getProjectionForCertificateListOrdering : public OrderingTerm<detail::getProjectionForCertificateListOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;

    ORVANE_DB_CERTIFICATE_LIST_ORDERING(ORVANE_DB_ORDERING_DECLARE, getProjectionForCertificateListOrdering)
};

ORVANE_DB_CERTIFICATE_LIST_ORDERING(ORVANE_DB_ORDERING_DEFINE, getProjectionForCertificateListOrdering)

// One certificate of the certificate list; every column may be missing.
struct getProjectionForCertificateListRow
{
    ORVANE_DB_CERTIFICATE_LIST_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::db::CertificateQuery

Q_DECLARE_METATYPE(orvane::db::CertificateQuery::getProjectionForCertificateListOrdering)
Q_DECLARE_METATYPE(orvane::db::CertificateQuery::getProjectionForCertificateListRow)
