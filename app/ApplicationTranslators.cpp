#include "app/ApplicationTranslators.h"

#include "app/AppResources.h"
#include "libs/common/Localizer.h"
#include "libs/common/Translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orvane::client {

ApplicationTranslators::ApplicationTranslators()
{
    AppResources::initialize();
}

void ApplicationTranslators::setLanguage(QLocale::Language language, const PluginCatalogues& pluginCatalogues)
{
    const QLocale locale(language);
    for (const std::shared_ptr<QTranslator>& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();

    common::Localizer::clearTranslators(locale);
    auto appTranslator = std::make_shared<common::Translator>(locale);
    if (language != QLocale::English) {
        const QString key = common::Localizer::getLanguageKeyForLocale(locale);
        (void)appTranslator->load(QStringLiteral(":/") + key + QStringLiteral(".qm"));
        const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        for (const QString& base : {QStringLiteral("qt_"), QStringLiteral("qtbase_")}) {
            auto translator = std::make_shared<common::Translator>(locale);
            if (translator->load(base + key, qtTranslations))
                translators.append(translator);
        }
    }
    if (!appTranslator->isEmpty())
        translators.append(appTranslator);

    common::Localizer::setCurrentLocale(locale);
    const QStringList pluginFiles = pluginCatalogues ? pluginCatalogues(locale) : QStringList();
    for (const QString& file : pluginFiles) {
        auto translator = std::make_shared<common::Translator>(locale);
        if (translator->load(file))
            translators.append(translator);
    }

    for (const std::shared_ptr<QTranslator>& translator : translators)
        QCoreApplication::installTranslator(translator.get());
    common::Localizer::registerTranslators(locale, translators);
}

} // namespace orvane::client
