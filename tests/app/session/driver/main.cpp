// session-driver --drive <action,action...> <client options...>
#include "app/runClient.h"
#include "tests/app/session/driver/SessionDriver.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    QStringList actions;
    std::vector<char*> clientArguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--drive") == 0 && i + 1 < argc) {
            actions = QString::fromUtf8(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
            continue;
        }
        clientArguments.push_back(argv[i]);
    }
    clientArguments.push_back(nullptr);
    return orvane::client::runClient(static_cast<int>(clientArguments.size()) - 1, clientArguments.data(),
                                     [&actions](orvane::client::OrvaneApplication& application) {
                                         new orvane::test::SessionDriver(application, actions);
                                     });
}
