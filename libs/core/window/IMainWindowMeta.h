#pragma once

#include <QObject>

namespace orvane::client::core::details {

// Signal carrier of the main window: the application listens to the three ways out.
class IMainWindowMeta : public QObject
{
    Q_OBJECT

public:
    explicit IMainWindowMeta(QObject* parent = nullptr);
    ~IMainWindowMeta() override;

signals:
    void initializationFinished();
    void alertsChanged(int value);
    void logoutRequested();
    void companyChangeRequested();
    void closeWindowRequested();
};

} // namespace orvane::client::core::details
