// What the file dialogs hand back: save paths carry their extension, import files are checked
// for size before anything reads them.
#include "libs/core/files/FileDialogHandler.h"
#include "libs/core/widgets/MessageBoxPresenter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using orvane::client::core::FileDialogHandler;
using orvane::client::core::MessageBoxPresenter;

TEST(FileDialogHandlerTest, SavePathsEndInTheirExtensionOnce)
{
    struct Case
    {
        QString path;
        QString extension;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("/home/op/report"), QStringLiteral("xlsx"), QStringLiteral("/home/op/report.xlsx")},
        {QStringLiteral("/home/op/report.xlsx"), QStringLiteral("xlsx"), QStringLiteral("/home/op/report.xlsx")},
        {QStringLiteral("/home/op/REPORT.XLSX"), QStringLiteral("xlsx"), QStringLiteral("/home/op/REPORT.XLSX")},
        {QStringLiteral("/home/op/report.xls"), QStringLiteral("xlsx"), QStringLiteral("/home/op/report.xls.xlsx")},
        {QString(), QStringLiteral("xlsx"), QString()}, // a cancel stays a cancel
        {QStringLiteral("/home/op/notes"), QString(), QStringLiteral("/home/op/notes")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FileDialogHandler::withExtension(c.path, c.extension)) << c.path.toStdString();
    EXPECT_EQ(QStringLiteral("xlsx"), FileDialogHandler::exportExtension(1));
    EXPECT_THROW(FileDialogHandler::exportExtension(42), std::invalid_argument);
}

TEST(FileDialogHandlerTest, ImportFilesAbove100MiBAreRefusedWithAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList warnings;
    MessageBoxPresenter::setHandler([&](const MessageBoxPresenter::Request& request) {
        warnings.append(request.text);
        return MessageBoxPresenter::Answer();
    });
    struct Case
    {
        const char* name;
        qint64 size;
        bool accepted;
    };
    for (const Case& c : {Case{"at-limit.csv", FileDialogHandler::MaxImportSize, true},
                          Case{"above.csv", FileDialogHandler::MaxImportSize + 1, false}}) {
        QFile file(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(c.size)); // sparse: nothing is written
        file.close();
        EXPECT_EQ(c.accepted ? file.fileName() : QString(), FileDialogHandler::checkedImportFile(nullptr, file.fileName()))
            << c.name;
    }
    MessageBoxPresenter::setHandler({});
    ASSERT_EQ(1, warnings.size());
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("above.csv")));
    EXPECT_EQ(QString(), FileDialogHandler::checkedImportFile(nullptr, QString()));
}

} // namespace
