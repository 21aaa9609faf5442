#pragma once

#include <QObject>

#include <memory>

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::client {

// Tells the session's widgets that a disaster plan or an evacuation runs.
class DisasterNotifier : public QObject
{
    Q_OBJECT

public:
    DisasterNotifier(std::shared_ptr<core::IAuthContext> authContext, QObject* parent = nullptr);
    ~DisasterNotifier() override;

signals:
    void disasterStateChanged(bool active);
    void evacuationStateChanged(bool active);

private:
    std::shared_ptr<core::IAuthContext> authContext;
};

} // namespace orvane::client
