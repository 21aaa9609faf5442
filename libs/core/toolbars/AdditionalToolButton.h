#pragma once

#include "libs/core/toolbars/ToolButtonReason.h"

#include <QMap>
#include <QToolButton>

#include <functional>

class QAction;
class QMenu;

namespace orvane::client {

class SmartToolBar;

// A drop-down tool button whose menu entries each have their own reason function. The button is
// usable while its own reason is empty and at least one entry is.
class AdditionalToolButton : public QToolButton
{
    Q_OBJECT

public:
    AdditionalToolButton(int id, const QString& text, ToolButtonReason reason, QWidget* parent = nullptr);
    ~AdditionalToolButton() override;

    // A drop-down button added to the tool bar under the id (the tool bar's "more" button by default).
    static AdditionalToolButton* createIcon(SmartToolBar* toolBar, int id = -1, const QString& text = QString());
    // The same with its first entry.
    static AdditionalToolButton* createIcon(SmartToolBar* toolBar, const QString& actionText, int actionId,
                                            std::function<void()> action, ToolButtonReason reason,
                                            std::function<void()> aboutToShow = {});

    // Adds one entry; `aboutToShow` runs whenever the menu is about to open. Returns this button,
    // so that calls chain.
    AdditionalToolButton* addAction(const QString& text, int id, std::function<void()> action,
                                    ToolButtonReason reason, std::function<void()> aboutToShow = {});
    void renameAction(int id, const QString& text);
    QAction* getAction(int id) const { return actions.value(id); }

    int getId() const { return id; }
    // Re-evaluates the reasons of the button and its entries.
    void updateState();

private:
    struct Entry
    {
        std::function<void()> action;
        ToolButtonReason reason;
        std::function<void()> aboutToShow;
    };

    int id;
    ToolButtonReason reason;
    QMenu* entriesMenu;
    QMap<int, QAction*> actions;
    QMap<int, Entry> entries;
};

} // namespace orvane::client
