#include "libs/common/DatabaseHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTcpSocket>

#include <algorithm>

namespace orvane::common {

namespace databasehelperdetail {

const QString knownServersKey = QStringLiteral("knownServers");
const QString currentServerKey = QStringLiteral("currentServer");

} // namespace databasehelperdetail

std::shared_ptr<QSettings> DatabaseHelper::settings;

std::recursive_mutex& DatabaseHelper::storeMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

QSettings& DatabaseHelper::store()
{
    if (!settings)
        settings = std::make_shared<QSettings>();
    return *settings;
}

QList<DatabaseNode> DatabaseHelper::readList(QSettings& s)
{
    QList<DatabaseNode> nodes;
    const int count = s.beginReadArray(databasehelperdetail::knownServersKey);
    for (int i = 0; i < count; ++i) {
        s.setArrayIndex(i);
        DatabaseNode node;
        node.kind = s.value(QStringLiteral("kind"), node.kind).toInt();
        node.securityLevel = s.value(QStringLiteral("securityLevel"), node.securityLevel).toInt();
        node.name = s.value(QStringLiteral("name")).toString();
        node.address = s.value(QStringLiteral("address")).toString();
        node.port = s.value(QStringLiteral("port"), 0).toInt();
        node.signalingPort = s.value(QStringLiteral("signalingPort"), 0).toInt();
        node.lastUsed = QDateTime::fromString(s.value(QStringLiteral("lastUsed")).toString(), Qt::ISODateWithMs);
        node.used = s.value(QStringLiteral("used"), false).toBool();
        node.certificateFingerprint = s.value(QStringLiteral("certificateFingerprint")).toString();
        nodes.append(node);
    }
    s.endArray();
    return nodes;
}

void DatabaseHelper::writeList(QSettings& s, const QList<DatabaseNode>& nodes)
{
    // Nothing secret is written: an entry holds addresses, ports and the confirmed fingerprint only.
    s.remove(databasehelperdetail::knownServersKey);
    s.beginWriteArray(databasehelperdetail::knownServersKey, nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        const DatabaseNode& node = nodes.at(i);
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("kind"), node.kind);
        s.setValue(QStringLiteral("securityLevel"), node.securityLevel);
        s.setValue(QStringLiteral("name"), node.name);
        s.setValue(QStringLiteral("address"), node.address);
        s.setValue(QStringLiteral("port"), node.port);
        s.setValue(QStringLiteral("signalingPort"), node.signalingPort);
        s.setValue(QStringLiteral("lastUsed"), node.lastUsed.toString(Qt::ISODateWithMs));
        s.setValue(QStringLiteral("used"), node.used);
        s.setValue(QStringLiteral("certificateFingerprint"), node.certificateFingerprint);
    }
    s.endArray();
    s.sync();
}

QList<DatabaseNode> DatabaseHelper::getRecentDatabaseConnections()
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    QSettings& s = store();
    s.sync();
    QList<DatabaseNode> nodes = readList(s);
    // The current entry comes first even when the file was edited by hand.
    const QString current = s.value(databasehelperdetail::currentServerKey).toString();
    for (int i = 1; i < nodes.size(); ++i) {
        if (!current.isEmpty() && nodes.at(i).name == current) {
            nodes.move(i, 0);
            break;
        }
    }
    return nodes;
}

std::optional<DatabaseNode> DatabaseHelper::getCurrentDatabaseConnection()
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    const QString current = store().value(databasehelperdetail::currentServerKey).toString();
    if (current.isEmpty())
        return std::nullopt;
    for (const DatabaseNode& node : getRecentDatabaseConnections()) {
        if (node.name == current)
            return node;
    }
    return std::nullopt;
}

void DatabaseHelper::persistDatabaseConnection(const DatabaseNode& node)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    QList<DatabaseNode> nodes = getRecentDatabaseConnections();
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [&](const DatabaseNode& n) { return n.name == node.name; }),
                nodes.end());
    nodes.prepend(node);
    QSettings& s = store();
    s.setValue(databasehelperdetail::currentServerKey, node.name);
    writeList(s, nodes);
}

void DatabaseHelper::deleteDatabaseConnection(const DatabaseNode& node)
{
    std::lock_guard<std::recursive_mutex> lock(storeMutex());
    QList<DatabaseNode> nodes = getRecentDatabaseConnections();
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [&](const DatabaseNode& n) { return n.name == node.name; }),
                nodes.end());
    QSettings& s = store();
    if (s.value(databasehelperdetail::currentServerKey).toString() == node.name)
        s.remove(databasehelperdetail::currentServerKey);
    writeList(s, nodes);
}

bool DatabaseHelper::testServerConnection(const DatabaseNode& node, int timeoutMs)
{
    if (node.address.isEmpty() || node.signalingPort <= 0 || node.signalingPort > 65535)
        return false;
    QTcpSocket socket;
    socket.connectToHost(node.address, static_cast<quint16>(node.signalingPort));
    const bool connected = socket.waitForConnected(timeoutMs);
    socket.abort();
    return connected;
}

bool DatabaseHelper::isPathCorrect(const QString& address)
{
    const QFileInfo info(address);
    if (address.isEmpty() || !info.exists() || QCoreApplication::instance() == nullptr)
        return true;
    const QString programFolder = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString path = info.canonicalFilePath();
    return !(path == programFolder || path.startsWith(programFolder + QLatin1Char('/')));
}

} // namespace orvane::common
