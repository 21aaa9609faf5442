#pragma once

#include "libs/entity/ComplexTypeBase.h"

#include <QList>
#include <QString>

#include <optional>

#define ORVANE_DB_FIELDS_SavedPage_TabData(F) F(int, tabIndex) F(std::optional<QString>, name)
#define ORVANE_DB_FIELDS_SavedPage(F) F(int, currentTab) F(int, tabCount) F(QList<TabData>, tabs)

namespace orvane::db {

// The stored state of a page: its tabs and which one is current. Pages build it when they are
// left and are restored from it when they are opened again.
class SavedPage : public ComplexTypeBase
{
public:
    struct TabData
    {
        ORVANE_DB_FIELDS_SavedPage_TabData(ORVANE_DB_DECLARE_MEMBER)

        bool operator==(const TabData& other) const { return tabIndex_ == other.tabIndex_ && name_ == other.name_; }
        ORVANE_DB_SERIALIZABLE
    };

    explicit SavedPage(int currentTab = 0)
        : currentTab_(currentTab)
    {
    }

    int getCurrentTab() const { return currentTab_; }
    void setCurrentTab(int tab) { currentTab_ = tab; }
    int getTabCount() const { return tabCount_; }
    void setTabCount(int count) { tabCount_ = count; }
    const QList<TabData>& getTabs() const { return tabs_; }
    void setTabs(const QList<TabData>& tabs) { tabs_ = tabs; }

    bool operator==(const SavedPage& other) const
    {
        return currentTab_ == other.currentTab_ && tabCount_ == other.tabCount_ && tabs_ == other.tabs_;
    }
    bool operator!=(const SavedPage& other) const { return !(*this == other); }

    ORVANE_DB_SERIALIZABLE

private:
    ORVANE_DB_FIELDS_SavedPage(ORVANE_DB_DECLARE_MEMBER)
};

} // namespace orvane::db
