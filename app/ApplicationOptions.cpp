#include "app/ApplicationOptions.h"

#include <QSettings>

#include <cstring>

namespace orvane::client {

namespace applicationoptionsdetail {

bool isOptionName(const QString& argument, const char* name)
{
    return argument.toLower() == QLatin1String(name);
}

} // namespace applicationoptionsdetail

bool ApplicationOptions::hasMultipleInstances(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (applicationoptionsdetail::isOptionName(argument, "--multipleinstances"))
            return true;
    }
    return false;
}

ApplicationOptions ApplicationOptions::scan(const QStringList& arguments, const QSettings& settings)
{
    using applicationoptionsdetail::isOptionName;
    ApplicationOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& previous = arguments.at(i - 1);
        const QString& current = arguments.at(i);
        if (isOptionName(previous, "--username")) {
            options.autoLoginUserName = current;
        } else if (isOptionName(previous, "--password")) {
            options.autoLoginPassword = current;
            options.passwordGiven = true;
        } else if (isOptionName(previous, "--connection")) {
            options.autoLoginConnection = current;
        } else if (isOptionName(current, "--lastuser") && settings.contains(QStringLiteral("lastLoggedInAdmin"))) {
            options.autoLoginUserName = settings.value(QStringLiteral("lastLoggedInAdmin")).toString();
        } else if (isOptionName(current, "--threadwatcher")) {
            options.threadWatcher = true;
        }
    }
    return options;
}

void ApplicationOptions::wipePasswordArguments(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (applicationoptionsdetail::isOptionName(QString::fromLocal8Bit(argv[i]), "--password"))
            std::memset(argv[i + 1], 'x', std::strlen(argv[i + 1]));
    }
}

} // namespace orvane::client
