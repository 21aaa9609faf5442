#pragma once

#include "libs/core/factory/UIFactory.h"
#include "libs/core/screens/ITabPageBase.h"
#include "libs/core/screens/PageBase.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTabWidget;

namespace orvane::common {
class ITabBase;
}

namespace orvane::client {

class TabBase;

// A page of tabs. After the page's own load and set-up it builds its tabs (createTabs), loads
// each of them, selects the saved current tab and then announces initializationFinished.
class TabPageBase : public PageBase, public virtual common::ITabPageBase
{
    Q_OBJECT

public:
    // Where an id that a stored tab order does not name ranks: after all named ones.
    static constexpr int UnknownTabRank = 1000000;

    TabPageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
                std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs,
                bool isExternalPage = false);
    ~TabPageBase() override;

    QList<common::ITabBase*> getTabs() const { return tabs; }
    void revert() override;

    // Builds the tab of interface I through the UI factory and places it on the tab widget.
    template <typename I, typename... Args>
    I* createTab(const QString& title, Args... args)
    {
        I* tab = UIFactory::createTab<I>(this, std::move(args)...);
        if (tab)
            addTab(tab, title);
        return tab;
    }
    void addTab(common::ITabBase* tab, const QString& title);
    void removeTab(common::ITabBase* tab);

    // The saved state of the tab named `key`; empty when the saved page holds none.
    static std::optional<db::SavedPage::TabData> getTabState(const db::SavedPage& savedPage, const QString& key);
    // Stores the state under `key`, replacing an earlier one of that name.
    static void setTabState(db::SavedPage& savedPage, db::SavedPage::TabData state, const QString& key);

    // "3,1,2" and back; texts that are no number are skipped.
    static QString idListToString(const QList<int>& ids);
    static QList<int> idListFromString(const QString& text);
    // The position of the id in the order (the first occurrence counts), else UnknownTabRank.
    static int tabRank(const QList<int>& order, int id);
    // The ids sorted by their rank in the order; unknown ids keep their relative order, last.
    static QList<int> sortByOrder(QList<int> ids, const QList<int>& order);
    // The order the operator last left under `settingsKey`.
    static QList<int> storedTabOrder(const QString& settingsKey);
    // Lets the operator move the tabs; after each move `orderFunction` is stored under the key.
    void setupViewForReorder(QTabWidget* tabWidget, const QString& settingsKey, std::function<QString()> orderFunction);

protected:
    virtual void createTabs(const db::SavedPage& savedPage);
    // The widget that holds the tabs; by default one of the page's own, filling the page.
    virtual QTabWidget* getTabWidget();
    void finishInitialization(const db::SavedPage& savedPage) override;

private:
    QList<common::ITabBase*> tabs;
    QTabWidget* ownTabWidget = nullptr;
};

} // namespace orvane::client
