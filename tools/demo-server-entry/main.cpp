// The "Demo server" entry of the client's known servers, for the run script:
//   demo-server-entry check              exit 0 when the settings store holds no known server but
//                                        "Demo server" (the demo may run), 1 when it holds others
//   demo-server-entry add <http> <ws>    makes "Demo server" (HTTP on 127.0.0.1) the current entry
// Exit 2 on a usage fault or a settings store that cannot be read or written.
#include "libs/common/AppConfig.h"
#include "libs/common/DatabaseHelper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace demo_server_entry {

using orvane::common::DatabaseHelper;
using orvane::common::DatabaseNode;

const QString demoServerName = QStringLiteral("Demo server");

int usage()
{
    QTextStream(stderr) << "usage: demo-server-entry check | add <httpPort> <wsPort>\n";
    return 2;
}

int storeFault(const QSettings& settings)
{
    QTextStream(stderr) << "demo-server-entry: the settings store " << settings.fileName() << " cannot be "
                        << (settings.status() == QSettings::FormatError ? "read" : "written") << '\n';
    return 2;
}

int port(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 && value <= 65535 ? value : 0;
}

int run(const QStringList& arguments)
{
    DatabaseHelper::settings =
        std::make_shared<QSettings>(orvane::common::AppConfig::OrganizationName, orvane::common::AppConfig::ApplicationName);
    QSettings& settings = *DatabaseHelper::settings;

    if (arguments.size() == 1 && arguments.first() == QLatin1String("check")) {
        const QList<DatabaseNode> known = DatabaseHelper::getRecentDatabaseConnections();
        if (settings.status() != QSettings::NoError)
            return storeFault(settings);
        const bool onlyDemo =
            std::all_of(known.begin(), known.end(), [](const DatabaseNode& node) { return node.name == demoServerName; });
        return onlyDemo ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments.first() == QLatin1String("add")) {
        DatabaseNode node;
        node.kind = DatabaseNode::ServerKind;
        node.securityLevel = 0;
        node.name = demoServerName;
        node.address = QStringLiteral("127.0.0.1");
        node.port = port(arguments.at(1));
        node.signalingPort = port(arguments.at(2));
        if (node.port == 0 || node.signalingPort == 0)
            return usage();
        node.lastUsed = QDateTime::currentDateTime();
        node.used = true;
        DatabaseHelper::persistDatabaseConnection(node);
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : storeFault(settings);
    }
    return usage();
}

} // namespace demo_server_entry

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return demo_server_entry::run(arguments);
}
