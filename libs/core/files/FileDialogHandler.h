#pragma once

#include "libs/core/files/IFileDialogHandler.h"

namespace orvane::client::core {

// The file dialogs of Qt (never the platform's own, so that they behave alike everywhere).
class FileDialogHandler : public IFileDialogHandler
{
public:
    // Import files above this size are refused before anything reads them.
    static constexpr qint64 MaxImportSize = 100 * 1024 * 1024;

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                            QString* selectedFilter = nullptr, QFileDialog::Options options = {}) override;
    QString getSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName) override;
    QString askSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName) override;
    QString getExportSavePath(int kind, QWidget* parent, const QString& proposedName) override;

    // The path with ".extension" appended unless it already ends so (any letter case); "" stays "".
    static QString withExtension(const QString& path, const QString& extension);
    // A chosen file for reading, or "" after telling the operator why it cannot be used.
    static QString checkedImportFile(QWidget* parent, const QString& path);
    // The extension of an export kind; throws for an unknown kind.
    static QString exportExtension(int kind);
};

} // namespace orvane::client::core
