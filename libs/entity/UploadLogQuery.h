#pragma once

#include "libs/entity/OrderingTerm.h"
#include "libs/entity/ProjectionRow.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>

// Projection of the upload-log query: the rows of the upload history and their ordering terms.
#define ORVANE_DB_UPLOAD_LOG_ORDERING(X, Class) \
    X(Class, uploadlog_method)                  \
    X(Class, uploadlog_transactions_started)

#define ORVANE_DB_UPLOAD_LOG_COLUMNS(X)           \
    X(int, uploadlog_id)                          \
    X(int, uploadlog_status)                      \
    X(int, uploadlog_method)                      \
    X(QDateTime, uploadlog_issued)                \
    X(QDateTime, uploadlog_started)               \
    X(QDateTime, uploadlog_finished)              \
    X(QString, uploadlog_message)                 \
    X(int, uploadlog_transactions_id)             \
    X(QDateTime, uploadlog_transactions_started)  \
    X(QDateTime, uploadlog_transactions_finished) \
    X(QString, uploadlog_transactions_message)    \
    X(int, uploadlog_transactions_acu_id)         \
    X(QString, uploadlog_transactions_acu_serial) \
    X(QString, uploadlog_transactions_acu_name)   \
    X(int, uploadlog_admin_id)                    \
    X(QString, uploadlog_admin_username)          \
    X(QString, uploadlog_admin_fullName)

namespace orvane::db::UploadLogQuery {

namespace detail {
struct getProjectionForUploadLogOrderingTag;
} // namespace detail

// Ordering of the upload history.
class getProjectionForUploadLogOrdering : public OrderingTerm<detail::getProjectionForUploadLogOrderingTag>
{
public:
    using OrderingTerm::OrderingTerm;

    ORVANE_DB_UPLOAD_LOG_ORDERING(ORVANE_DB_ORDERING_DECLARE, getProjectionForUploadLogOrdering)
};

ORVANE_DB_UPLOAD_LOG_ORDERING(ORVANE_DB_ORDERING_DEFINE, getProjectionForUploadLogOrdering)

// One controller transaction of an upload; every column may be missing.
struct getProjectionForUploadLogRow
{
    ORVANE_DB_UPLOAD_LOG_COLUMNS(ORVANE_DB_PROJECTION_COLUMN)

    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::db::UploadLogQuery

Q_DECLARE_METATYPE(orvane::db::UploadLogQuery::getProjectionForUploadLogOrdering)
Q_DECLARE_METATYPE(orvane::db::UploadLogQuery::getProjectionForUploadLogRow)
