#include "app/ResourceStylesheetLoader.h"

#include "app/AppResources.h"

#include <QDebug>
#include <QFile>

namespace orvane::client {

const QString ResourceStylesheetLoader::StylesheetResource = QStringLiteral(":/styles/application.qss");

ResourceStylesheetLoader::ResourceStylesheetLoader(QObject* parent)
    : QObject(parent)
{
    AppResources::initialize();
}

void ResourceStylesheetLoader::loadStylesheets()
{
    QFile file(StylesheetResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Cannot read the style sheet" << StylesheetResource;
        return;
    }
    text = QString::fromUtf8(file.readAll());
}

void ResourceStylesheetLoader::applyStylesheet()
{
    emit setApplicationStylesheet(text);
}

} // namespace orvane::client

#include "moc_ResourceStylesheetLoader.cpp"
