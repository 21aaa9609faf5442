#pragma once

#include "libs/common/DatabaseNode.h"

#include <QList>
#include <QSettings>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace orvane::common {

// The known servers, kept in the settings store: an array "knownServers" (current entry first)
// and the current entry's name under "currentServer". Entries are told apart by their name.
class DatabaseHelper
{
public:
    // The store behind every settings access; the application installs its own at start-up.
    static std::shared_ptr<QSettings> settings;

    static QList<DatabaseNode> getRecentDatabaseConnections();
    static std::optional<DatabaseNode> getCurrentDatabaseConnection();
    // Makes the entry current (first in the list), replacing an entry of the same name.
    static void persistDatabaseConnection(const DatabaseNode& node);
    static void deleteDatabaseConnection(const DatabaseNode& node);
    // Blocking: whether the entry's push-channel port accepts a connection within the time limit.
    static bool testServerConnection(const DatabaseNode& node, int timeoutMs = 3000);
    // False for an address that is a local path inside the program's own folder.
    static bool isPathCorrect(const QString& address);

private:
    static QSettings& store();
    static QList<DatabaseNode> readList(QSettings& store);
    static void writeList(QSettings& store, const QList<DatabaseNode>& nodes);
    static std::recursive_mutex& storeMutex();
};

} // namespace orvane::common
