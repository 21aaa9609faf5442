#include "libs/common/Translator.h"

namespace orvane::common {

Translator::Translator(const QLocale& locale, QObject* parent)
    : QTranslator(parent)
    , m_locale(locale)
{
}

} // namespace orvane::common

#include "moc_Translator.cpp"
