#include "libs/core/window/AlertWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvane::client {

AlertWidget::AlertWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("alertWidget"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(this);
    layout->addWidget(label);
    resize(260, 48);
    setActiveAlertCount(0);
}

AlertWidget::~AlertWidget() = default;

void AlertWidget::onMainWindowResized(QRect geometry)
{
    move(geometry.width() - width() - 24, 72);
    raise();
}

void AlertWidget::setActiveAlertCount(int count)
{
    label->setText(tr("%n active alert(s)", nullptr, count));
    setVisible(count > 0);
}

} // namespace orvane::client

#include "moc_AlertWidget.cpp"
