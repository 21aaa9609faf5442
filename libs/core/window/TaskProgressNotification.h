#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace orvane::client::core {
class ITaskRegistry;
}

namespace orvane::client {

// Side-bar notice of running background tasks; hidden while none runs.
class TaskProgressNotification : public QWidget
{
    Q_OBJECT

public:
    explicit TaskProgressNotification(std::shared_ptr<core::ITaskRegistry> taskRegistry, QWidget* parent = nullptr);
    ~TaskProgressNotification() override;

public slots:
    void setRunningTaskCount(int count);

private:
    std::shared_ptr<core::ITaskRegistry> taskRegistry;
    QLabel* label = nullptr;
};

} // namespace orvane::client
