#pragma once

#include "libs/core/toolbars/ToolButtonReason.h"

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>

class QToolBar;
class QToolButton;
class QWidget;

namespace orvane::client {

class SmartToolBar;

// The tool buttons of one page (what PageBase::addToolButton and PageBase::addAlternativeShortcut
// stand on): buttons go to the page's own tool bar or to another smart tool bar of the page, and
// update() re-evaluates every bar that received one.
class PageToolButtons
{
public:
    // The page's own tool bar is made in the holder when the first button needs it.
    explicit PageToolButtons(QWidget* holder);

    // A null target means the page's own tool bar; `separatorBefore` puts a separator first.
    QToolButton* addToolButton(int id, const QString& text, std::function<void()> action, ToolButtonReason reason,
                               QToolBar* target = nullptr, bool separatorBefore = false,
                               const QList<QKeySequence>& shortcuts = {});
    void addAlternativeShortcut(int id, const QKeySequence& sequence);

    SmartToolBar* getPageToolBar();
    void update();

private:
    SmartToolBar* toolBarFor(QToolBar* target);

    QPointer<QWidget> holder;
    QPointer<SmartToolBar> pageToolBar;
    QList<QPointer<SmartToolBar>> toolBars;
    QMap<int, QList<QKeySequence>> pendingShortcuts;
};

} // namespace orvane::client
