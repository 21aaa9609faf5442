#include "libs/core/validation/ValidationRule.h"

namespace orvane::client {

ValidationRule::ValidationRule(QString message_, bool live_, int severity_)
    : message(std::move(message_))
    , live(live_)
    , severity(severity_)
{
}

void ValidationRule::attach(Validator*)
{
}

void ValidationRule::affectWidget(QWidget* widget)
{
    if (widget && !getAffectedWidgets().contains(widget))
        widgets.append(widget);
}

QList<QWidget*> ValidationRule::getAffectedWidgets() const
{
    QList<QWidget*> alive;
    for (const auto& widget : widgets)
        if (widget)
            alive.append(widget.data());
    return alive;
}

} // namespace orvane::client
