#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the database-control service.
class IDatabaseControlServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IDatabaseControlServiceMeta(QObject* parent = nullptr);
    ~IDatabaseControlServiceMeta() override;

Q_SIGNALS:
    // The server lost its database connection; the text is the server's message.
    void databaseConnectionError(const QString& message);
};

} // namespace orvane::common::details
