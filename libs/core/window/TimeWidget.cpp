#include "libs/core/window/TimeWidget.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace orvane::client {

TimeWidget::TimeWidget(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("timeWidget"));
    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(12, 6, 12, 6);
    timeLabel = new QLabel(this);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setStyleSheet(QStringLiteral("font-size: 22px;"));
    dateLabel = new QLabel(this);
    dateLabel->setObjectName(QStringLiteral("dateLabel"));
    layout->addWidget(timeLabel);
    layout->addWidget(dateLabel);
    timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &TimeWidget::refresh);
    timer->start();
    refresh();
}

TimeWidget::~TimeWidget() = default;

void TimeWidget::refresh()
{
    const QDateTime now = QDateTime::currentDateTime();
    timeLabel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    dateLabel->setText(QLocale().toString(now.date(), QLocale::LongFormat));
}

} // namespace orvane::client

#include "moc_TimeWidget.cpp"
