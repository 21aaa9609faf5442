// Interim entry: starts the GUI event loop with an empty window until the
// application object and its lifecycle are in place.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Client"));
    QLabel window(QStringLiteral("Orvane Client"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 400);
    window.setWindowTitle(QApplication::applicationName());
    window.show();
    return app.exec();
}
