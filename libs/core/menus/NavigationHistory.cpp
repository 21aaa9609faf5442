#include "libs/core/menus/NavigationHistory.h"

#include "libs/core/screens/IPageBase.h"

namespace orvane::client {

NavigationHistory::NavigationHistory(QObject* parent)
    : QObject(parent)
{
}

NavigationHistory::~NavigationHistory() = default;

common::PageShortcut NavigationHistory::shortcutOf(const std::shared_ptr<common::IPageBase>& page)
{
    // Pages keep no saved state of their own yet; the shortcut reopens the page fresh.
    return common::PageShortcut(page->interfaceType(), db::SavedPage(0));
}

void NavigationHistory::pushFront(QList<common::PageShortcut>& list, const common::PageShortcut& shortcut)
{
    list.prepend(shortcut);
    while (list.size() > MaximumEntries)
        list.removeLast();
}

void NavigationHistory::registerNewNavigation(const std::shared_ptr<common::IPageBase>& page)
{
    if (!page)
        return;
    pushFront(backEntries, shortcutOf(page));
    forwardEntries.clear();
    emit historyChanged();
}

std::optional<common::PageShortcut> NavigationHistory::getLastPageArgs(std::type_index page) const
{
    for (const common::PageShortcut& entry : backEntries)
        if (entry.getPage() == page)
            return entry;
    for (const common::PageShortcut& entry : forwardEntries)
        if (entry.getPage() == page)
            return entry;
    return std::nullopt;
}

std::optional<common::PageShortcut> NavigationHistory::stepBack(const std::optional<common::PageShortcut>& current)
{
    if (backEntries.isEmpty())
        return std::nullopt;
    common::PageShortcut target = backEntries.takeFirst();
    if (current)
        pushFront(forwardEntries, *current);
    emit historyChanged();
    return target;
}

std::optional<common::PageShortcut> NavigationHistory::stepForward(const std::optional<common::PageShortcut>& current)
{
    if (forwardEntries.isEmpty())
        return std::nullopt;
    common::PageShortcut target = forwardEntries.takeFirst();
    if (current)
        pushFront(backEntries, *current);
    emit historyChanged();
    return target;
}

} // namespace orvane::client

#include "moc_NavigationHistory.cpp"
