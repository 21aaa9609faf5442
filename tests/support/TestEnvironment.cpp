#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace orvane::test {

namespace {
std::unique_ptr<QTemporaryDir>& testEnvironmentHome()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void setDefaultEnv(const char* name, const char* value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, QByteArray(value));
}
} // namespace

void TestEnvironment::prepare()
{
    setDefaultEnv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_ALL", "en_US.UTF-8");
    setDefaultEnv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefaultEnv("QT_QUICK_BACKEND", "software");

    auto& home = testEnvironmentHome();
    if (!home) {
        home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvane-test-XXXXXX"));
        const QString base = home->path();
        for (const char* sub : {"config", "data", "cache", "runtime"})
            QDir(base).mkpath(QString::fromLatin1(sub));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(base + QStringLiteral("/cache")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + QStringLiteral("/runtime")));
        QFile::setPermissions(base + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

QString TestEnvironment::configDirectory()
{
    auto& home = testEnvironmentHome();
    return home ? home->path() + QStringLiteral("/config") : QString();
}

} // namespace orvane::test
