#include "libs/core/session/ClientPluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QtDebug>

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

QString ClientPluginLoader::installationPluginDirectory()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins"));
}

void ClientPluginLoader::loadAllPlugins()
{
    loadPluginsFrom(installationPluginDirectory());
}

void ClientPluginLoader::loadPluginsFrom(const QString& directory)
{
    const QDir folder(directory);
    if (!folder.exists())
        return;
    const QStringList files = folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString& file : files) {
        const QString path = folder.absoluteFilePath(file);
        if (!QLibrary::isLibrary(path))
            continue;
        QPluginLoader loader(path);
        const QJsonObject metaData = loader.metaData().value(QStringLiteral("MetaData")).toObject();
        const QString id = metaData.value(QStringLiteral("id")).toString();
        if (id.isEmpty()) {
            qWarning().noquote() << "Not a client plug-in, skipped:" << path;
            continue;
        }
        if (!loader.load()) {
            qWarning().noquote() << "Client plug-in not loaded:" << path << loader.errorString();
            continue;
        }
        plugins.append({id, metaData.value(QStringLiteral("displayName")).toString()});
        qInfo().noquote() << "Client plug-in loaded:" << id;
    }
}

} // namespace orvane::client::core
