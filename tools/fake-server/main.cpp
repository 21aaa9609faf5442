// The fake server as a program: serves a scenario file until SIGTERM or SIGINT.
#include "tests/support/FakeDataSetStore.h"
#include "tests/support/FakeServer.h"
#include "tests/support/FakeServerPusher.h"
#include "tests/support/FakeServerScenario.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace fake_server_main {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Nothing else is async-signal-safe here; the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

bool installTerminationHandlers()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

quint16 portOption(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    bool ok = false;
    const uint port = parser.value(option).toUInt(&ok);
    if (!ok || port > 65535)
        throw std::runtime_error("--" + option.names().first().toStdString() + " needs a port number (0 = any free port)");
    return static_cast<quint16>(port);
}

} // namespace fake_server_main

int main(int argc, char** argv)
{
    using namespace fake_server_main;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scripted HTTP and WebSocket server on 127.0.0.1 for client tests."));
    parser.addHelpOption();
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"),
                                            QStringLiteral("Scenario file (JSON), or a folder of them to merge."),
                                            QStringLiteral("path"));
    const QCommandLineOption dataSetOption(QStringLiteral("data-set"),
                                           QStringLiteral("Data set held by the server, with its save and load methods (JSON)."),
                                           QStringLiteral("file"));
    const QCommandLineOption logOption(QStringLiteral("request-log"), QStringLiteral("Append every request and client frame as a JSON line."),
                                       QStringLiteral("file"));
    const QCommandLineOption httpOption(QStringLiteral("http-port"), QStringLiteral("HTTP port, 0 = any free port."), QStringLiteral("port"),
                                        QStringLiteral("0"));
    const QCommandLineOption wsOption(QStringLiteral("ws-port"), QStringLiteral("WebSocket port, 0 = any free port."), QStringLiteral("port"),
                                      QStringLiteral("0"));
    const QCommandLineOption heartbeatOption(QStringLiteral("heartbeat-ms"), QStringLiteral("Heartbeat interval, 0 = none."),
                                             QStringLiteral("ms"), QString::number(orvane::test::FakeServer::defaultHeartbeatMs));
    const QCommandLineOption printOption(QStringLiteral("print-ports"), QStringLiteral("Print \"http <port>\" and \"ws <port>\" on stdout."));
    parser.addOptions({scenarioOption, dataSetOption, logOption, httpOption, wsOption, heartbeatOption, printOption});
    parser.process(app);

    QTextStream err(stderr);
    try {
        if (!installTerminationHandlers())
            throw std::runtime_error("cannot install the SIGTERM/SIGINT handlers");
        QSocketNotifier notifier(signalPipe[1], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
            QCoreApplication::quit();
        });

        bool ok = false;
        const int heartbeatMs = parser.value(heartbeatOption).toInt(&ok);
        if (!ok)
            throw std::runtime_error("--heartbeat-ms needs a number of milliseconds");

        orvane::test::FakeServer server;
        orvane::test::FakeServerScenario scenario;
        if (parser.isSet(scenarioOption))
            scenario = orvane::test::FakeServerScenario::fromPath(parser.value(scenarioOption));
        server.setScenario(scenario);
        orvane::test::FakeDataSetStore store;
        if (parser.isSet(dataSetOption)) {
            QFile file(parser.value(dataSetOption));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error(parser.value(dataSetOption).toStdString() + ": " + file.errorString().toStdString());
            store.configure(server, file.readAll());
        }
        if (parser.isSet(logOption))
            server.setRequestLog(parser.value(logOption));
        server.setHeartbeatInterval(heartbeatMs);
        server.start(portOption(parser, httpOption), portOption(parser, wsOption));
        orvane::test::FakeServerPusher pusher(server, scenario.pushes());
        pusher.start();

        if (parser.isSet(printOption)) {
            std::printf("http %u\nws %u\n", unsigned(server.httpPort()), unsigned(server.wsPort()));
            std::fflush(stdout);
        }
        const int rc = QCoreApplication::exec();
        server.stop();
        return rc;
    } catch (const std::exception& error) {
        err << "fake-server: " << error.what() << Qt::endl;
        return 1;
    }
}
