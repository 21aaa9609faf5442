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

private:
    QList<LoadedPlugin> plugins;
};

} // namespace orvane::client::core
