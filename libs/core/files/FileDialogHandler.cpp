#include "libs/core/files/FileDialogHandler.h"

#include "libs/core/widgets/MessageBoxPresenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace orvane::client::core {

namespace {

struct ExportKind
{
    int kind;
    const char* extension;
};

// Export kinds the screens ask for.
const ExportKind exportKinds[] = {
    {1, "xlsx"},
};

QString trFiles(const char* text)
{
    return QCoreApplication::translate("FileDialogHandler", text);
}

} // namespace

QString FileDialogHandler::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                           const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    const QString path = QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter,
                                                      options | QFileDialog::DontUseNativeDialog);
    return checkedImportFile(parent, path);
}

QString FileDialogHandler::getSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposal = suggestedName.isEmpty() ? folder : QDir(folder).filePath(withExtension(suggestedName, extension));
    const QString filter = extension.isEmpty() ? QString() : QStringLiteral("*.") + extension;
    const QString path = QFileDialog::getSaveFileName(parent, trFiles("Save file"), proposal, filter, nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    return withExtension(path, extension);
}

QString FileDialogHandler::askSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName)
{
    return getSaveFileName(parent, extension, suggestedName);
}

QString FileDialogHandler::getExportSavePath(int kind, QWidget* parent, const QString& proposedName)
{
    return getSaveFileName(parent, exportExtension(kind), proposedName);
}

QString FileDialogHandler::withExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty() || extension.isEmpty())
        return path;
    const QString suffix = QLatin1Char('.') + extension;
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

QString FileDialogHandler::checkedImportFile(QWidget* parent, const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    if (info.size() > MaxImportSize) {
        MessageBoxPresenter::warning(parent, trFiles("File too large"),
                                     trFiles("The file %1 is larger than 100 MiB and cannot be used.")
                                         .arg(info.fileName().toHtmlEscaped()));
        return QString();
    }
    return path;
}

QString FileDialogHandler::exportExtension(int kind)
{
    for (const ExportKind& row : exportKinds)
        if (row.kind == kind)
            return QString::fromLatin1(row.extension);
    throw std::invalid_argument("Unknown export kind " + std::to_string(kind));
}

} // namespace orvane::client::core
