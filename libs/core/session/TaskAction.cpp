#include "libs/core/session/TaskAction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>

namespace orvane::client::core {

namespace {

std::shared_ptr<TaskAction> openingAction(const QString& text, const QString& localPath)
{
    if (localPath.isEmpty())
        return std::make_shared<TaskAction>(text, std::function<void()>());
    // Always a local file URL: a path can never turn into a remote address or a command.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(localPath).absoluteFilePath());
    return std::make_shared<TaskAction>(
        text,
        [url] {
            if (!QDesktopServices::openUrl(url))
                qWarning().noquote() << "Opening failed:" << url.toLocalFile();
        },
        url);
}

} // namespace

TaskAction::TaskAction(QString text_, std::function<void()> action_, QUrl url_)
    : text(std::move(text_))
    , action(std::move(action_))
    , url(std::move(url_))
{
}

std::shared_ptr<TaskAction> TaskAction::openFileAction(const QString& path)
{
    return openingAction(QCoreApplication::translate("TaskAction", "Open file"), path);
}

std::shared_ptr<TaskAction> TaskAction::openFileLocationAction(const QString& path)
{
    return openingAction(QCoreApplication::translate("TaskAction", "Open file location"),
                         path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
}

} // namespace orvane::client::core
