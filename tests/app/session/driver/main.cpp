// session-driver [--drive <action,action...>] [--type-login <user>:<password>[:<company>]] <client options...>
#include "app/runClient.h"
#include "tests/app/session/driver/SessionDriver.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <optional>
#include <vector>

int main(int argc, char** argv)
{
    QStringList actions;
    std::optional<orvane::test::SessionDriver::TypedLogin> typedLogin;
    std::vector<char*> clientArguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--drive") == 0 && i + 1 < argc) {
            actions = QString::fromUtf8(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
            continue;
        }
        if (std::strcmp(argv[i], "--type-login") == 0 && i + 1 < argc) {
            const QStringList parts = QString::fromUtf8(argv[++i]).split(QLatin1Char(':'));
            typedLogin = orvane::test::SessionDriver::TypedLogin{parts.value(0), parts.value(1), parts.mid(2).join(QLatin1Char(':'))};
            continue;
        }
        clientArguments.push_back(argv[i]);
    }
    clientArguments.push_back(nullptr);
    return orvane::client::runClient(static_cast<int>(clientArguments.size()) - 1, clientArguments.data(),
                                     [&actions, &typedLogin](orvane::client::OrvaneApplication& application) {
                                         new orvane::test::SessionDriver(application, actions, typedLogin);
                                     });
}
