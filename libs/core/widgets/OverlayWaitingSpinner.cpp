#include "libs/core/widgets/OverlayWaitingSpinner.h"

#include "libs/core/window/IMainWindow.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/SessionScope.h"
#include "libs/injector/resolveService.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include <cmath>

namespace orvane::client {

namespace overlayspinner_detail {
constexpr double Pi = 3.14159265358979323846;
constexpr int RingDots = 12;
constexpr int RingRadius = 18;
constexpr int DotRadius = 3;
constexpr int StepMs = 80;
constexpr int BoxWidth = 220;
constexpr int BoxHeight = 110;
} // namespace overlayspinner_detail

OverlayWaitingSpinner::OverlayWaitingSpinner(QWidget* widget, bool coverWidget, QString text, bool disableWidget)
    : QWidget(widget)
    , message(std::move(text))
    , coverWidget(coverWidget)
    , disableWidget(disableWidget)
{
    attach(widget);
}

OverlayWaitingSpinner::OverlayWaitingSpinner(bool coverWidget, QString text, bool disableWidget)
    : OverlayWaitingSpinner(findMainWindowWidget(), coverWidget, std::move(text), disableWidget)
{
}

OverlayWaitingSpinner::~OverlayWaitingSpinner()
{
    if (target) {
        target->removeEventFilter(this);
        if (disabledByUs)
            target->setEnabled(true);
    }
}

QWidget* OverlayWaitingSpinner::findMainWindowWidget()
{
    // Without an open session there is no main window; the active window waits instead.
    try {
        const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
        if (helper && helper->getInjector() && helper->getInjector()->isEntered<sauce::SessionScope>()) {
            if (const std::shared_ptr<core::IMainWindow> window = resolveService<core::IMainWindow>(helper))
                return window->widget();
        }
    } catch (const std::exception& e) {
        qDebug() << "No main window to cover with a spinner:" << e.what();
    }
    return QApplication::activeWindow();
}

void OverlayWaitingSpinner::attach(QWidget* widget)
{
    target = widget;
    setAttribute(Qt::WA_TransparentForMouseEvents, !coverWidget);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    animation = new QTimer(this);
    connect(animation, &QTimer::timeout, this, [this] {
        angle = (angle + 1) % overlayspinner_detail::RingDots;
        update();
    });
    if (!widget)
        return;
    widget->installEventFilter(this);
    if (disableWidget && widget->isEnabled()) {
        widget->setEnabled(false);
        disabledByUs = true;
    }
    followTarget();
    animation->start(overlayspinner_detail::StepMs);
    if (widget->isVisible())
        show();
    raise();
}

bool OverlayWaitingSpinner::isSpinning() const
{
    return animation && animation->isActive();
}

void OverlayWaitingSpinner::followTarget()
{
    if (!target)
        return;
    const QRect area = target->rect();
    if (coverWidget) {
        setGeometry(area);
    } else {
        QRect box(0, 0, overlayspinner_detail::BoxWidth, overlayspinner_detail::BoxHeight);
        box.moveCenter(area.center());
        setGeometry(box);
    }
    raise();
}

bool OverlayWaitingSpinner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            followTarget();
            break;
        case QEvent::Show:
            followTarget();
            show();
            break;
        case QEvent::ChildAdded:
            // A child added later would be painted over the overlay.
            QTimer::singleShot(0, this, [this] { raise(); });
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayWaitingSpinner::paintEvent(QPaintEvent* /*event*/)
{
    using namespace overlayspinner_detail;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(255, 255, 255, coverWidget ? 150 : 200));

    const QPoint centre = rect().center() - QPoint(0, message.isEmpty() ? 0 : 12);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < RingDots; ++i) {
        const double radians = 2.0 * Pi * i / RingDots;
        const int age = (RingDots + angle - i) % RingDots;
        painter.setBrush(QColor(60, 90, 150, 255 - age * (200 / RingDots)));
        const QPointF dot(centre.x() + RingRadius * std::cos(radians), centre.y() + RingRadius * std::sin(radians));
        painter.drawEllipse(dot, DotRadius, DotRadius);
    }
    if (!message.isEmpty()) {
        painter.setPen(QColor(40, 40, 40));
        const QRect textArea(0, centre.y() + RingRadius + 8, width(), fontMetrics().height() + 4);
        painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop, message);
    }
}

} // namespace orvane::client

#include "moc_OverlayWaitingSpinner.cpp"
