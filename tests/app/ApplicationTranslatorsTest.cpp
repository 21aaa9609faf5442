// Language switching over the embedded catalogues, and the application style sheet.
#include "app/ApplicationTranslators.h"
#include "app/ResourceStylesheetLoader.h"

#include "libs/common/Localizer.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QTranslator>

#include <gtest/gtest.h>

using orvane::client::ApplicationTranslators;

namespace {

QString applicationText(const char* source)
{
    return QCoreApplication::translate("orvane::client::OrvaneApplication", source);
}

} // namespace

TEST(ApplicationTranslatorsTest, TheFourCataloguesLoadAndSwitch)
{
    ApplicationTranslators translators;
    const std::pair<QLocale::Language, const char*> table[] = {
        {QLocale::Czech, "Nelze najít qmlglsink"},
        {QLocale::Hungarian, "A qmlglsink nem található"},
        {QLocale::Italian, "Impossibile trovare qmlglsink"},
        {QLocale::Polish, "Nie można znaleźć qmlglsink"},
    };
    for (const auto& [language, expected] : table) {
        translators.setLanguage(language);
        EXPECT_EQ(applicationText("Cannot find qmlglsink"), QString::fromUtf8(expected)) << language;
        ASSERT_FALSE(translators.installed().isEmpty());
        EXPECT_EQ(orvane::common::Localizer::getCurrentLocale().language(), language);
        EXPECT_EQ(orvane::common::Localizer::getRegisteredTranslators(QLocale(language)), translators.installed());
    }
    translators.setLanguage(QLocale::English);
    EXPECT_TRUE(translators.installed().isEmpty());
    EXPECT_EQ(applicationText("Cannot find qmlglsink"), QStringLiteral("Cannot find qmlglsink"));
}

TEST(ApplicationTranslatorsTest, SwitchingTwiceKeepsOneSet)
{
    ApplicationTranslators translators;
    translators.setLanguage(QLocale::Hungarian);
    const int count = translators.installed().size();
    translators.setLanguage(QLocale::Hungarian);
    EXPECT_EQ(translators.installed().size(), count);
    // An untranslated text stays English.
    EXPECT_EQ(applicationText("Cannot find the qmlglsink GStreamer plugin. Camera viewer won't work."),
              QStringLiteral("Cannot find the qmlglsink GStreamer plugin. Camera viewer won't work."));
    translators.setLanguage(QLocale::English);
}

TEST(ApplicationTranslatorsTest, LanguageWithoutCatalogueKeepsTextsEnglishAndTakesPluginCatalogues)
{
    ApplicationTranslators translators;
    QStringList askedFor;
    translators.setLanguage(QLocale::German, [&askedFor](const QLocale& locale) {
        askedFor << locale.name();
        return QStringList{QStringLiteral(":/hu.qm"), QStringLiteral(":/missing.qm")};
    });
    EXPECT_EQ(askedFor, QStringList{QStringLiteral("de_DE")});
    // Only the catalogue that loads is installed.
    ASSERT_EQ(translators.installed().size(), 1);
    translators.setLanguage(QLocale::German);
    EXPECT_TRUE(translators.installed().isEmpty());
    EXPECT_EQ(applicationText("Cannot find qmlglsink"), QStringLiteral("Cannot find qmlglsink"));
}

TEST(StylesheetTest, LoaderAppliesTheEmbeddedStyleSheet)
{
    orvane::client::ResourceStylesheetLoader loader;
    QObject::connect(&loader, &orvane::client::ResourceStylesheetLoader::setApplicationStylesheet, qApp,
                     [](const QString& text) { qApp->setStyleSheet(text); });
    loader.loadStylesheets();
    loader.applyStylesheet();
    EXPECT_FALSE(loader.stylesheet().isEmpty());
    EXPECT_EQ(qApp->styleSheet(), loader.stylesheet());
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("QPushButton")));
    qApp->setStyleSheet(QString());
}

// The build refreshes the catalogues from the sources: each way a text is marked for translation
// (tr in a class, a marked text for a helper, a form, the menu table) reaches all four, and texts
// the sources no longer use are gone.
TEST(ApplicationTranslatorsTest, CataloguesHoldEveryTextOfTheSources)
{
    const std::pair<const char*, const char*> present[] = {
        {"orvane::client::MainWindow", "Accessing the manual"},
        {"orvane::client::HistoryNavigationWidget", "Back"},
        {"MainWindow", "Language changed"},
        {"OrvaneApplication", "Connection Error"},
        {"LoginDialog", "Recently used servers"},
        {"MenuRegistry", "Access control"},
        {"MenuRegistry", "Evacuation"},
        {"QObject", "Operator settings"},
    };
    for (const char* key : {"cs", "hu", "it", "pl"}) {
        SCOPED_TRACE(key);
        QFile file(QStringLiteral(ORVANE_SOURCE_DIR "/app/translations/%1.ts").arg(QLatin1String(key)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QSet<QPair<QString, QString>> texts;
        QString context;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("name"))
                context = reader.readElementText();
            else if (reader.name() == QLatin1String("source"))
                texts.insert({context, reader.readElementText()});
        }
        ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        for (const auto& [context, text] : present)
            EXPECT_TRUE(texts.contains({QString::fromUtf8(context), QString::fromUtf8(text)})) << context << " " << text;
        EXPECT_FALSE(texts.contains({QStringLiteral("orvane::client::InterimLoginDialog"),
                                     QStringLiteral("Connection name: ")}));
    }
}
