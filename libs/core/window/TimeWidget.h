#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace orvane::client {

// A clock with the date, in the side bar.
class TimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~TimeWidget() override;

private:
    void refresh();

    QLabel* timeLabel = nullptr;
    QLabel* dateLabel = nullptr;
    QTimer* timer = nullptr;
};

} // namespace orvane::client
