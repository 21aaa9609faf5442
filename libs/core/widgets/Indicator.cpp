#include "libs/core/widgets/Indicator.h"

#include <QEvent>

namespace orvane::client {

Indicator::Indicator(std::function<bool()> condition_, QWidget* target_, QWidget* parent)
    : QLabel(parent ? parent : (target_ ? target_->parentWidget() : nullptr))
    , condition(std::move(condition_))
    , target(target_)
{
    setObjectName(QStringLiteral("indicator"));
    setFixedSize(8, 8);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (target)
        target->installEventFilter(this);
    refresh();
}

Indicator::~Indicator() = default;

void Indicator::refresh()
{
    lit = condition && condition();
    place();
    setVisible(lit && target && !target->isHidden());
}

bool Indicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                              || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        refresh();
    return QLabel::eventFilter(watched, event);
}

void Indicator::place()
{
    if (!target || !parentWidget())
        return;
    const QPoint corner = target->mapTo(parentWidget()->window(), target->rect().topRight());
    move(parentWidget()->mapFrom(parentWidget()->window(), corner) - QPoint(width() / 2, height() / 2));
    raise();
}

} // namespace orvane::client

#include "moc_Indicator.cpp"
