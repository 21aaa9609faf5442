#include "libs/common/Localizer.h"

namespace orvane::common {

std::mutex& Localizer::localizerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<QLocale::Language, Localizer::TranslatorList>& Localizer::registry()
{
    static std::map<QLocale::Language, TranslatorList> translators;
    return translators;
}

QLocale& Localizer::currentLocale()
{
    static QLocale locale(QLocale::English);
    return locale;
}

QString Localizer::getLanguageKeyForLocale(const QLocale& locale)
{
    return locale.name().section(QLatin1Char('_'), 0, 0);
}

QLocale Localizer::getLocaleForLanguageKey(const QString& key)
{
    return QLocale(key);
}

QString Localizer::getNativeCapitalizedForLanguageKey(const QString& key)
{
    const QLocale locale = getLocaleForLanguageKey(key);
    // The locale data names English after its default country ("American English"); the
    // language itself is meant.
    QString name = locale.language() == QLocale::English ? QStringLiteral("English") : locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

void Localizer::setCurrentLocale(const QLocale& locale)
{
    std::lock_guard<std::mutex> lock(localizerMutex());
    currentLocale() = locale;
}

QLocale Localizer::getCurrentLocale()
{
    std::lock_guard<std::mutex> lock(localizerMutex());
    return currentLocale();
}

void Localizer::clearTranslators(const QLocale& locale)
{
    std::lock_guard<std::mutex> lock(localizerMutex());
    registry().erase(locale.language());
}

void Localizer::registerTranslators(const QLocale& locale, const TranslatorList& translators)
{
    std::lock_guard<std::mutex> lock(localizerMutex());
    registry()[locale.language()] = translators;
}

Localizer::TranslatorList Localizer::getRegisteredTranslators(const QLocale& locale)
{
    std::lock_guard<std::mutex> lock(localizerMutex());
    const auto found = registry().find(locale.language());
    return found == registry().end() ? TranslatorList() : found->second;
}

QString Localizer::localize(const QString& text, const QString& context, const TranslateFunction& translate)
{
    if (translate) {
        const QString translated = translate(text, context);
        return translated.isEmpty() ? text : translated;
    }
    const TranslatorList translators = getRegisteredTranslators(getCurrentLocale());
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray textBytes = text.toUtf8();
    for (auto it = translators.crbegin(); it != translators.crend(); ++it) {
        const QString translated = (*it)->translate(contextBytes.constData(), textBytes.constData());
        if (!translated.isEmpty())
            return translated;
    }
    return text;
}

} // namespace orvane::common
