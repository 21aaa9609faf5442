#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

namespace orvane::client {

// The translators the application has installed for its current language: its own catalogue
// from the resources, Qt's catalogues and the plug-ins' catalogues.
class ApplicationTranslators
{
public:
    // Informs the plug-ins of the locale and gives the file names of their catalogues.
    using PluginCatalogues = std::function<QStringList(const QLocale& locale)>;

    ApplicationTranslators();

    // Replaces every installed translator with the set of the language and registers the set
    // with the Localizer.
    void setLanguage(QLocale::Language language, const PluginCatalogues& pluginCatalogues = {});

    const QList<std::shared_ptr<QTranslator>>& installed() const { return translators; }

private:
    QList<std::shared_ptr<QTranslator>> translators;
};

} // namespace orvane::client
