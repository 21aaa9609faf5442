// Interim entry: logging as the client sets it up, then an empty window until
// the application object and its lifecycle are in place.
#include "app/ClientLogging.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    orvane::client::ClientLogging::install(orvane::client::ClientLogging::scanOptions(arguments));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Client"));
    QLabel window(QStringLiteral("Orvane Client"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 400);
    window.setWindowTitle(QApplication::applicationName());
    window.show();
    return app.exec();
}
