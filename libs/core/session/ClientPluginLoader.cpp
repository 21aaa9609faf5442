#include "libs/core/session/ClientPluginLoader.h"

#include <utility>

namespace orvane::client::core {

ClientPluginLoader::ClientPluginLoader(QList<LoadedPlugin> plugins)
    : plugins(std::move(plugins))
{
}

QList<ClientPluginLoader::LoadedPlugin> ClientPluginLoader::getLoadedPlugins() const
{
    return plugins;
}

} // namespace orvane::client::core
