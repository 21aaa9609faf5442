#include "libs/core/toolbars/PageToolButtons.h"

#include "libs/core/toolbars/SmartToolBar.h"

#include <QToolButton>

#include <stdexcept>

namespace orvane::client {

PageToolButtons::PageToolButtons(QWidget* holder_)
    : holder(holder_)
{
}

SmartToolBar* PageToolButtons::getPageToolBar()
{
    if (!pageToolBar) {
        if (!holder)
            throw std::logic_error("PageToolButtons: the page's tool bar holder is gone");
        pageToolBar = SmartToolBar::SmartToolBarFactory(holder);
    }
    return pageToolBar;
}

SmartToolBar* PageToolButtons::toolBarFor(QToolBar* target)
{
    SmartToolBar* toolBar = target ? qobject_cast<SmartToolBar*>(target) : getPageToolBar();
    if (!toolBar)
        throw std::invalid_argument("PageToolButtons: tool buttons with a reason need a smart tool bar");
    if (!toolBars.contains(toolBar))
        toolBars.append(toolBar);
    return toolBar;
}

QToolButton* PageToolButtons::addToolButton(int id, const QString& text, std::function<void()> action,
                                            ToolButtonReason reason, QToolBar* target, bool separatorBefore,
                                            const QList<QKeySequence>& shortcuts)
{
    SmartToolBar* toolBar = toolBarFor(target);
    if (separatorBefore)
        toolBar->addSeparator();
    QToolButton* button = toolBar->addToolButton(id, text, std::move(action), std::move(reason));
    for (const QKeySequence& sequence : shortcuts + pendingShortcuts.take(id))
        toolBar->addAlternativeShortcut(id, sequence);
    return button;
}

// The shortcut goes to the bar that holds the button; for a button not added (yet) it waits for it.
void PageToolButtons::addAlternativeShortcut(int id, const QKeySequence& sequence)
{
    for (const auto& toolBar : toolBars) {
        if (toolBar && toolBar->getToolButton(id)) {
            toolBar->addAlternativeShortcut(id, sequence);
            return;
        }
    }
    pendingShortcuts[id].append(sequence);
}

void PageToolButtons::update()
{
    for (const auto& toolBar : toolBars)
        if (toolBar)
            toolBar->updateToolBar();
}

} // namespace orvane::client
