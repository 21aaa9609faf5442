#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace orvane::db {

// The stored state of a page: its tabs and which one is current. Pages build it when they are
// left and are restored from it when they are opened again.
class SavedPage
{
public:
    struct TabData
    {
        int tabIndex_ = 0;
        std::optional<QString> name_;

        bool operator==(const TabData& other) const { return tabIndex_ == other.tabIndex_ && name_ == other.name_; }
    };

    explicit SavedPage(int currentTab = 0);

    int getCurrentTab() const { return currentTab_; }
    void setCurrentTab(int tab) { currentTab_ = tab; }
    int getTabCount() const { return tabCount_; }
    void setTabCount(int count) { tabCount_ = count; }
    const QList<TabData>& getTabs() const { return tabs_; }
    void setTabs(const QList<TabData>& tabs) { tabs_ = tabs; }

    bool operator==(const SavedPage& other) const;
    bool operator!=(const SavedPage& other) const { return !(*this == other); }

private:
    int currentTab_ = 0;
    int tabCount_ = 0;
    QList<TabData> tabs_;
};

} // namespace orvane::db
