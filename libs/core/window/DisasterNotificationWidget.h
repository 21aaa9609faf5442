#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::client {

// Side-bar notice of a running disaster plan or evacuation; hidden while neither runs.
class DisasterNotificationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DisasterNotificationWidget(std::shared_ptr<core::IAuthContext> authContext, QWidget* parent = nullptr);
    ~DisasterNotificationWidget() override;

    QPushButton* disasterButton() const { return disaster; }
    QPushButton* evacuationButton() const { return evacuation; }

public slots:
    void setDisasterActive(bool active);
    void setEvacuationActive(bool active);

signals:
    void disasterClicked();
    void evacuationClicked();

private:
    void updateVisibility();

    std::shared_ptr<core::IAuthContext> authContext;
    QPushButton* disaster = nullptr;
    QPushButton* evacuation = nullptr;
};

} // namespace orvane::client
