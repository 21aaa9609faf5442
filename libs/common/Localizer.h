#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace orvane::common {

// Languages of the client: the keys of the catalogues ("hu", "cs", ...), the current locale and
// the translators registered per language, so texts can be translated for a given language.
class Localizer
{
public:
    using TranslatorList = QList<std::shared_ptr<QTranslator>>;
    // Translates a text in a context; empty result means "no translation".
    using TranslateFunction = std::function<QString(const QString& text, const QString& context)>;

    // The language part of the locale's name ("hu" for Hungarian, "en" for English).
    static QString getLanguageKeyForLocale(const QLocale& locale);
    static QLocale getLocaleForLanguageKey(const QString& key);
    // The language's own name with a capital first letter ("Magyar").
    static QString getNativeCapitalizedForLanguageKey(const QString& key);

    static void setCurrentLocale(const QLocale& locale);
    static QLocale getCurrentLocale();

    static void clearTranslators(const QLocale& locale);
    static void registerTranslators(const QLocale& locale, const TranslatorList& translators);
    static TranslatorList getRegisteredTranslators(const QLocale& locale);

    // The text in the current language: through the given function when there is one, else
    // through the translators registered for the current locale (latest first); the text itself
    // when nothing translates it.
    static QString localize(const QString& text, const QString& context, const TranslateFunction& translate = {});

private:
    static std::mutex& localizerMutex();
    static std::map<QLocale::Language, TranslatorList>& registry();
    static QLocale& currentLocale();
};

} // namespace orvane::common
