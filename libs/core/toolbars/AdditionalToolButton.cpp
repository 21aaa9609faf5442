#include "libs/core/toolbars/AdditionalToolButton.h"

#include "libs/core/toolbars/SmartToolBar.h"

#include <QAction>
#include <QMenu>

namespace orvane::client {

AdditionalToolButton::AdditionalToolButton(int id_, const QString& text, ToolButtonReason reason_, QWidget* parent)
    : QToolButton(parent)
    , id(id_)
    , reason(std::move(reason_))
    , entriesMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("additionalToolButton_%1").arg(id));
    setProperty("buttonKind", id);
    setText(text);
    setMenu(entriesMenu);
    setPopupMode(QToolButton::InstantPopup);
    entriesMenu->setToolTipsVisible(true);
    connect(entriesMenu, &QMenu::aboutToShow, this, [this] {
        for (const auto& entry : entries)
            if (entry.aboutToShow)
                entry.aboutToShow();
        updateState();
    });
    updateState();
}

AdditionalToolButton::~AdditionalToolButton() = default;

// One drop-down per id and bar: asking again gives the one there is.
AdditionalToolButton* AdditionalToolButton::createIcon(SmartToolBar* toolBar, int id, const QString& text)
{
    if (auto* existing = toolBar->getAdditionalToolButton(id < 0 ? SmartToolBar::MoreButtonId : id))
        return existing;
    return toolBar->addAdditionalToolButton(id, text, {});
}

AdditionalToolButton* AdditionalToolButton::createIcon(SmartToolBar* toolBar, const QString& actionText, int actionId,
                                                       std::function<void()> action, ToolButtonReason reason,
                                                       std::function<void()> aboutToShow)
{
    return createIcon(toolBar)->addAction(actionText, actionId, std::move(action), std::move(reason),
                                          std::move(aboutToShow));
}

AdditionalToolButton* AdditionalToolButton::addAction(const QString& text, int actionId, std::function<void()> action,
                                                      ToolButtonReason actionReason, std::function<void()> aboutToShow)
{
    if (actions.contains(actionId))
        throw std::invalid_argument("AdditionalToolButton::addAction: id " + std::to_string(actionId) + " exists");
    QAction* qaction = entriesMenu->addAction(text);
    qaction->setObjectName(QStringLiteral("action_%1").arg(actionId));
    qaction->setProperty("buttonKind", actionId);
    actions.insert(actionId, qaction);
    entries.insert(actionId, {std::move(action), std::move(actionReason), std::move(aboutToShow)});
    connect(qaction, &QAction::triggered, this, [this, actionId] {
        const Entry entry = entries.value(actionId);
        // The state may have changed since the menu opened.
        if (!reasonOf(reason).isEmpty() || !reasonOf(entry.reason).isEmpty())
            return;
        if (entry.action)
            entry.action();
    });
    updateState();
    return this;
}

void AdditionalToolButton::renameAction(int actionId, const QString& text)
{
    if (QAction* action = actions.value(actionId))
        action->setText(text);
}

void AdditionalToolButton::updateState()
{
    const QString own = reasonOf(reason);
    QString firstReason;
    bool anyUsable = false;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString why = reasonOf(it->reason);
        QAction* action = actions.value(it.key());
        action->setEnabled(own.isEmpty() && why.isEmpty());
        action->setToolTip(why.isEmpty() ? action->text() : why);
        if (why.isEmpty())
            anyUsable = true;
        else if (firstReason.isEmpty())
            firstReason = why;
    }
    const QString shown = !own.isEmpty() ? own : (anyUsable || entries.isEmpty()) ? QString() : firstReason;
    setEnabled(own.isEmpty() && anyUsable);
    setToolTip(shown.isEmpty() ? text() : shown);
}

} // namespace orvane::client

#include "moc_AdditionalToolButton.cpp"
