#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

namespace orvane::client::core {

// The file dialogs of the screens, behind one interface so that tests can answer them.
// Every answer is a path, or an empty text when the operator cancelled.
class IFileDialogHandler
{
public:
    virtual ~IFileDialogHandler() = default;

    // A file to read. Files too large to import are refused (with a message) and give "".
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QString& filter, QString* selectedFilter = nullptr,
                                    QFileDialog::Options options = {}) = 0;
    // A file to write, with the extension ("xlsx"); the suggested name may be empty.
    virtual QString getSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName) = 0;
    virtual QString askSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName) = 0;
    // A file for an export of the kind (1: spreadsheet).
    virtual QString getExportSavePath(int kind, QWidget* parent, const QString& proposedName) = 0;
};

} // namespace orvane::client::core
