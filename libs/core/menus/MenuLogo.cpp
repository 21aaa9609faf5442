#include "libs/core/menus/MenuLogo.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace orvane::client {

MenuLogo::MenuLogo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("menuLogo"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* wrapper = new QFrame(this);
    wrapper->setObjectName(QStringLiteral("LogoOuterWrapper"));
    wrapper->setMinimumHeight(64);
    auto* wrapperLayout = new QVBoxLayout(wrapper);
    auto* label = new QLabel(QStringLiteral("ORVANE"), wrapper);
    label->setObjectName(QStringLiteral("logoLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: bold; letter-spacing: 4px;"));
    wrapperLayout->addWidget(label);
    layout->addWidget(wrapper);
}

MenuLogo::~MenuLogo() = default;

void MenuLogo::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

} // namespace orvane::client

#include "moc_MenuLogo.cpp"
