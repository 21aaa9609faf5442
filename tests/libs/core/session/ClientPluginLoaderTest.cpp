// Plug-ins come from one folder only, and only libraries that say which plug-in they are.
#include "libs/core/session/ClientPluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orvane::client::core::ClientPluginLoader;

TEST(ClientPluginLoaderTest, TheFolderIsTheInstallationsOwnAndOnlyPlugInLibrariesAreKept)
{
    EXPECT_EQ(ClientPluginLoader::installationPluginDirectory(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins")));

    QTemporaryDir folder;
    for (const char* name : {"notes.txt", "broken.so", "empty.so"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QByteArray(name) == "broken.so")
            file.write("not a library");
    }
    ClientPluginLoader loader({{QStringLiteral("known"), QStringLiteral("Known")}});
    loader.loadPluginsFrom(folder.path());
    loader.loadPluginsFrom(QDir(folder.path()).filePath(QStringLiteral("missing")));

    ASSERT_EQ(loader.getLoadedPlugins().size(), 1);
    EXPECT_EQ(loader.getLoadedPlugins().first().id, QStringLiteral("known"));
}
