#pragma once

#include "libs/core/screens/PageShortcut.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <typeindex>

namespace orvane::common {
class IPageBase;
}

namespace orvane::client {

// The pages of a session as shortcuts (interface and saved state, never the page objects):
// the pages left, most recent first, and the pages stepped back from, for going forward again.
class NavigationHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumEntries = 20;

    explicit NavigationHistory(QObject* parent = nullptr);
    ~NavigationHistory() override;

    // The page is being left for a page of another interface; going forward starts afresh.
    void registerNewNavigation(const std::shared_ptr<common::IPageBase>& page);
    // The state in which a page of the interface was last left, if it was.
    std::optional<common::PageShortcut> getLastPageArgs(std::type_index page) const;

    // Steps one page back (or forward) from the current page: the page to open, whose entry
    // moves the current page to the other list. Nothing when there is no such page.
    std::optional<common::PageShortcut> stepBack(const std::optional<common::PageShortcut>& current);
    std::optional<common::PageShortcut> stepForward(const std::optional<common::PageShortcut>& current);

    bool canGoBack() const { return !backEntries.isEmpty(); }
    bool canGoForward() const { return !forwardEntries.isEmpty(); }
    const QList<common::PageShortcut>& getBackEntries() const { return backEntries; }
    const QList<common::PageShortcut>& getForwardEntries() const { return forwardEntries; }

    // The shortcut under which a page is kept.
    static common::PageShortcut shortcutOf(const std::shared_ptr<common::IPageBase>& page);

signals:
    void historyChanged();

private:
    static void pushFront(QList<common::PageShortcut>& list, const common::PageShortcut& shortcut);

    QList<common::PageShortcut> backEntries;
    QList<common::PageShortcut> forwardEntries;
};

} // namespace orvane::client
