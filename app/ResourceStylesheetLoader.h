#pragma once

#include "libs/core/session/IStylesheetLoader.h"

#include <QObject>
#include <QString>

namespace orvane::client {

// Supplies the application style sheet from the embedded resources.
class ResourceStylesheetLoader : public QObject, public core::IStylesheetLoader
{
    Q_OBJECT
public:
    static const QString StylesheetResource;

    explicit ResourceStylesheetLoader(QObject* parent = nullptr);

    // Reads the style sheet again.
    void loadStylesheets();
    // Hands the loaded text to whoever applies it.
    void applyStylesheet();
    QString stylesheet() const { return text; }

Q_SIGNALS:
    void setApplicationStylesheet(const QString& stylesheet);

private:
    QString text;
};

} // namespace orvane::client
