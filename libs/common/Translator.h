#pragma once

#include <QLocale>
#include <QTranslator>

namespace orvane::common {

// A translation catalogue that knows the locale it was made for.
class Translator : public QTranslator
{
    Q_OBJECT
public:
    explicit Translator(const QLocale& locale, QObject* parent = nullptr);

    QLocale locale() const { return m_locale; }

private:
    QLocale m_locale;
};

} // namespace orvane::common
