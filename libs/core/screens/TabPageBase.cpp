#include "libs/core/screens/TabPageBase.h"

#include "libs/core/screens/ITabBase.h"
#include "libs/core/screens/TabBase.h"

#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::client {

TabPageBase::TabPageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
                         std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs,
                         bool isExternalPage)
    : PageBase(std::move(sessionServices), std::move(taskService), std::move(pageArgs), isExternalPage)
{
}

TabPageBase::~TabPageBase() = default;

QTabWidget* TabPageBase::getTabWidget()
{
    if (!ownTabWidget) {
        ownTabWidget = new QTabWidget(this);
        auto* box = layout() ? nullptr : new QVBoxLayout(this);
        if (box) {
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(ownTabWidget);
        }
    }
    return ownTabWidget;
}

void TabPageBase::addTab(common::ITabBase* tab, const QString& title)
{
    if (!tab || tabs.contains(tab))
        return;
    tabs.append(tab);
    if (QTabWidget* holder = getTabWidget())
        holder->addTab(tab->widget(), title);
}

void TabPageBase::removeTab(common::ITabBase* tab)
{
    if (!tabs.removeOne(tab))
        return;
    if (QTabWidget* holder = getTabWidget()) {
        const int index = holder->indexOf(tab->widget());
        if (index >= 0)
            holder->removeTab(index);
    }
    delete tab;
}

void TabPageBase::createTabs(const db::SavedPage&)
{
}

void TabPageBase::finishInitialization(const db::SavedPage& savedPage)
{
    createTabs(savedPage);
    QList<TabBase*> pending;
    for (common::ITabBase* tab : tabs)
        if (auto* kitTab = dynamic_cast<TabBase*>(tab); kitTab && !kitTab->isInitialized())
            pending.append(kitTab);
    auto remaining = std::make_shared<int>(pending.size());
    // Guarded: a page destroyed while its tabs still load waits for them, but is not called back.
    auto done = whileAlive([this, savedPage, remaining]() {
        if (--*remaining > 0 || isInitialized())
            return;
        if (QTabWidget* holder = getTabWidget())
            if (savedPage.getCurrentTab() >= 0 && savedPage.getCurrentTab() < holder->count())
                holder->setCurrentIndex(savedPage.getCurrentTab());
        announceInitialized();
    });
    if (pending.isEmpty()) {
        ++*remaining;
        done();
        return;
    }
    for (TabBase* tab : pending)
        tab->initialize(done);
}

void TabPageBase::revert()
{
    PageBase::revert();
    for (common::ITabBase* tab : tabs)
        if (auto* kitTab = dynamic_cast<TabBase*>(tab))
            kitTab->revert();
}

std::optional<db::SavedPage::TabData> TabPageBase::getTabState(const db::SavedPage& savedPage, const QString& key)
{
    for (const db::SavedPage::TabData& tab : savedPage.getTabs())
        if (tab.name_ && *tab.name_ == key)
            return tab;
    return std::nullopt;
}

void TabPageBase::setTabState(db::SavedPage& savedPage, db::SavedPage::TabData state, const QString& key)
{
    state.name_ = key;
    QList<db::SavedPage::TabData> list = savedPage.getTabs();
    auto found = std::find_if(list.begin(), list.end(), [&](const db::SavedPage::TabData& tab) {
        return tab.name_ && *tab.name_ == key;
    });
    if (found != list.end())
        *found = state;
    else
        list.append(state);
    savedPage.setTabs(list);
    savedPage.setTabCount(list.size());
}

QString TabPageBase::idListToString(const QList<int>& ids)
{
    QStringList parts;
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

QList<int> TabPageBase::idListFromString(const QString& text)
{
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

int TabPageBase::tabRank(const QList<int>& order, int id)
{
    const int index = order.indexOf(id);
    return index < 0 ? UnknownTabRank : index;
}

QList<int> TabPageBase::sortByOrder(QList<int> ids, const QList<int>& order)
{
    std::stable_sort(ids.begin(), ids.end(),
                     [&order](int a, int b) { return tabRank(order, a) < tabRank(order, b); });
    return ids;
}

QList<int> TabPageBase::storedTabOrder(const QString& settingsKey)
{
    return idListFromString(QSettings().value(settingsKey).toString());
}

void TabPageBase::setupViewForReorder(QTabWidget* tabWidget, const QString& settingsKey,
                                      std::function<QString()> orderFunction)
{
    if (!tabWidget)
        return;
    tabWidget->setMovable(true);
    connect(tabWidget->tabBar(), &QTabBar::tabMoved, this, [settingsKey, orderFunction](int, int) {
        if (orderFunction)
            QSettings().setValue(settingsKey, orderFunction());
    });
}

} // namespace orvane::client

#include "moc_TabPageBase.cpp"
