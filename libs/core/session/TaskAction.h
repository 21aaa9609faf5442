#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace orvane::client::core {

// Something the operator may do with the outcome of a finished background task, offered as a
// button beside its success message (open the exported file, or its folder).
class TaskAction
{
public:
    TaskAction(QString text, std::function<void()> action, QUrl url = QUrl());

    // Opens the local file, or the folder that holds it, with the desktop's handler. An empty
    // path gives an action with nothing to run.
    static std::shared_ptr<TaskAction> openFileAction(const QString& path);
    static std::shared_ptr<TaskAction> openFileLocationAction(const QString& path);

    QString getText() const { return text; }
    // Empty when there is nothing to run.
    std::function<void()> getAction() const { return action; }
    // What the action opens (empty when it opens nothing).
    QUrl getUrl() const { return url; }

private:
    QString text;
    std::function<void()> action;
    QUrl url;
};

} // namespace orvane::client::core
