#include "libs/core/toolbars/SmartToolBar.h"

#include "libs/core/toolbars/AdditionalToolButton.h"

#include <QBoxLayout>
#include <QShortcut>
#include <QToolButton>

#include <stdexcept>

namespace orvane::client {

SmartToolBar::SmartToolBar(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("smartToolBar"));
    setProperty("toolbar", QStringLiteral("grey"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

SmartToolBar::~SmartToolBar() = default;

SmartToolBar* SmartToolBar::SmartToolBarFactory(QWidget* holder)
{
    if (!holder)
        throw std::invalid_argument("SmartToolBar::SmartToolBarFactory: no holder widget");
    auto* toolBar = new SmartToolBar(holder);
    QLayout* layout = holder->layout();
    if (!layout) {
        layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(toolBar);
    return toolBar;
}

QToolButton* SmartToolBar::addToolButton(int id, const QString& text, std::function<void()> action,
                                         ToolButtonReason reason, const QString& mode)
{
    if (mode != QLatin1String("byId"))
        throw std::invalid_argument("SmartToolBar::addToolButton: unknown mode " + mode.toStdString());
    if (buttons.contains(id) || additionalButtons.contains(id))
        throw std::invalid_argument("SmartToolBar::addToolButton: id " + std::to_string(id) + " exists");
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("toolButton_%1").arg(id));
    button->setProperty("buttonKind", id);
    button->setText(text);
    button->setToolButtonStyle(toolButtonStyle());
    addWidget(button);
    buttons.insert(id, button);
    actions.insert(id, std::move(action));
    reasons.insert(id, std::move(reason));
    connect(button, &QToolButton::clicked, this, [this, id] { trigger(id); });
    updateToolBar();
    return button;
}

AdditionalToolButton* SmartToolBar::addAdditionalToolButton(int id, const QString& text, ToolButtonReason reason)
{
    if (id < 0)
        id = MoreButtonId;
    if (buttons.contains(id) || additionalButtons.contains(id))
        throw std::invalid_argument("SmartToolBar::addAdditionalToolButton: id " + std::to_string(id) + " exists");
    auto* button = new AdditionalToolButton(id, text, std::move(reason), this);
    button->setToolButtonStyle(toolButtonStyle());
    addWidget(button);
    additionalButtons.insert(id, button);
    return button;
}

QShortcut* SmartToolBar::addAlternativeShortcut(int id, const QKeySequence& sequence)
{
    if (!buttons.contains(id))
        throw std::invalid_argument("SmartToolBar::addAlternativeShortcut: no button " + std::to_string(id));
    QWidget* scope = parentWidget() ? parentWidget() : this;
    auto* shortcut = new QShortcut(sequence, scope);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, id] { trigger(id); });
    return shortcut;
}

void SmartToolBar::setDefaultTooltip(const QString& tooltip)
{
    defaultTooltip = tooltip;
    updateToolBar();
}

void SmartToolBar::setDefaultTooltip(int id, const QString& tooltip)
{
    defaultTooltips.insert(id, tooltip);
    updateToolBar();
}

QString SmartToolBar::getReason(int id) const
{
    return reasonOf(reasons.value(id));
}

void SmartToolBar::updateToolBar()
{
    for (auto it = buttons.constBegin(); it != buttons.constEnd(); ++it) {
        const QString reason = getReason(it.key());
        it.value()->setEnabled(reason.isEmpty());
        it.value()->setToolTip(reason.isEmpty() ? defaultTooltipOf(it.key()) : reason);
    }
    for (AdditionalToolButton* button : additionalButtons)
        button->updateState();
}

void SmartToolBar::trigger(int id)
{
    // The reason is asked again: the screen may have changed since the last update.
    const QString reason = getReason(id);
    if (!reason.isEmpty()) {
        updateToolBar();
        return;
    }
    if (const auto action = actions.value(id))
        action();
}

QString SmartToolBar::defaultTooltipOf(int id) const
{
    if (defaultTooltips.contains(id))
        return defaultTooltips.value(id);
    if (!defaultTooltip.isEmpty())
        return defaultTooltip;
    return buttons.value(id)->text();
}

} // namespace orvane::client

#include "moc_SmartToolBar.cpp"
