#pragma once

#include <QList>
#include <QString>

namespace orvane::client::core {

// The client plug-ins loaded at start-up, in load order. The login compares them with the
// plug-ins the server announces.
class ClientPluginLoader
{
public:
    struct LoadedPlugin
    {
        QString id;
        QString displayName;
    };

    explicit ClientPluginLoader(QList<LoadedPlugin> plugins = {});

    QList<LoadedPlugin> getLoadedPlugins() const;

    // Loads every plug-in of the installation's "plugins" folder (beside the program), in file-name
    // order. Only that folder is searched: never the working directory or a path from the
    // environment. A library without an "id" in its plug-in metadata is not kept.
    void loadAllPlugins();
    // The same for another folder (tests).
    void loadPluginsFrom(const QString& directory);

    static QString installationPluginDirectory();

private:
    QList<LoadedPlugin> plugins;
};

} // namespace orvane::client::core
