#pragma once

#include "libs/core/toolbars/ToolButtonReason.h"

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QToolBar>

#include <functional>

class QShortcut;
class QToolButton;

namespace orvane::client {

class AdditionalToolButton;

// A screen's tool bar of buttons known by id (the id is also the button's kind, which the style
// sheet turns into its icon). Every button has a reason function: updateToolBar enables a button
// exactly when its reason is empty and shows the reason as its tool tip. A click, and an
// alternative shortcut, asks the reason again and acts only when it is empty.
class SmartToolBar : public QToolBar
{
    Q_OBJECT

public:
    static constexpr int MoreButtonId = 1000;

    explicit SmartToolBar(QWidget* parent = nullptr);
    ~SmartToolBar() override;

    // A new tool bar placed in the holder widget (in its layout, which is made when missing).
    static SmartToolBar* SmartToolBarFactory(QWidget* holder);

    // "byId" (the only mode): the button is found and styled by its id.
    QToolButton* addToolButton(int id, const QString& text, std::function<void()> action, ToolButtonReason reason,
                               const QString& mode = QStringLiteral("byId"));
    AdditionalToolButton* addAdditionalToolButton(int id, const QString& text, ToolButtonReason reason);
    // A second key sequence for the button of the id, active while the holder's window is.
    QShortcut* addAlternativeShortcut(int id, const QKeySequence& sequence);

    QToolButton* getToolButton(int id) const { return buttons.value(id); }
    AdditionalToolButton* getAdditionalToolButton(int id) const { return additionalButtons.value(id); }

    // Tool tip of usable buttons (their text otherwise); per button or for the whole bar.
    void setDefaultTooltip(const QString& tooltip);
    void setDefaultTooltip(int id, const QString& tooltip);

    // The reason of the button of the id now (empty for an unknown id).
    QString getReason(int id) const;

public Q_SLOTS:
    void updateToolBar();

private:
    void trigger(int id);
    QString defaultTooltipOf(int id) const;

    QMap<int, QToolButton*> buttons;
    QMap<int, std::function<void()>> actions;
    QMap<int, ToolButtonReason> reasons;
    QMap<int, QString> defaultTooltips;
    QString defaultTooltip;
    QMap<int, AdditionalToolButton*> additionalButtons;
};

} // namespace orvane::client
