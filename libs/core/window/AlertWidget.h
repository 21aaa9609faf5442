#pragma once

#include <QFrame>
#include <QRect>

class QLabel;

namespace orvane::client {

// The floating alert display over the top right corner of the main window.
class AlertWidget : public QFrame
{
    Q_OBJECT

public:
    explicit AlertWidget(QWidget* parent = nullptr);
    ~AlertWidget() override;

public slots:
    void onMainWindowResized(QRect geometry);
    void setActiveAlertCount(int count);

private:
    QLabel* label = nullptr;
};

} // namespace orvane::client
