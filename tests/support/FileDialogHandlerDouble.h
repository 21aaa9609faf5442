#pragma once

#include "libs/core/files/IFileDialogHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace orvane::test {

// File dialogs answered from a script: each call takes the next queued answer ("" is a cancel)
// and is recorded. A call without a queued answer fails the test loudly.
class FileDialogHandlerDouble : public orvane::client::core::IFileDialogHandler
{
public:
    struct Call
    {
        QString operation; // "open", "save", "askSave", "export"
        QWidget* parent = nullptr;
        QString caption;   // open: the caption
        QString directory; // open: the folder
        QString filter;    // open: the filter; save: the extension
        QString name;      // save: the suggested name
        int kind = 0;      // export: the kind
    };

    void queueAnswer(const QString& path) { answers.append(path); }
    void queueCancel() { answers.append(QString()); }
    QList<Call> calls() const { return recorded; }
    int pendingAnswers() const { return answers.size(); }

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                            QString* selectedFilter = nullptr, QFileDialog::Options = {}) override
    {
        if (selectedFilter)
            *selectedFilter = filter;
        return answer({QStringLiteral("open"), parent, caption, directory, filter, QString(), 0});
    }
    QString getSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName) override
    {
        return answer({QStringLiteral("save"), parent, QString(), QString(), extension, suggestedName, 0});
    }
    QString askSaveFileName(QWidget* parent, const QString& extension, const QString& suggestedName) override
    {
        return answer({QStringLiteral("askSave"), parent, QString(), QString(), extension, suggestedName, 0});
    }
    QString getExportSavePath(int kind, QWidget* parent, const QString& proposedName) override
    {
        return answer({QStringLiteral("export"), parent, QString(), QString(), QString(), proposedName, kind});
    }

private:
    QString answer(const Call& call)
    {
        recorded.append(call);
        if (answers.isEmpty())
            throw std::logic_error("FileDialogHandlerDouble: no answer queued for " + call.operation.toStdString());
        return answers.takeFirst();
    }

    QStringList answers;
    QList<Call> recorded;
};

} // namespace orvane::test
