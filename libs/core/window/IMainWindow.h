#pragma once

#include "libs/core/window/IMainWindowMeta.h"
#include "libs/core/session/ITypedClientCoreService.h"
#include "libs/core/screens/PageShortcut.h"
#include "libs/core/screens/SavedPage.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <typeindex>

class QObject;
class QWidget;

namespace orvane::common {
class IPageBase;
}

namespace orvane::client::core {

// The window of one session, as every other screen reaches it (resolved from the injector).
class IMainWindow : public ITypedClientCoreService<IMainWindow, details::IMainWindowMeta>
{
public:
    ~IMainWindow() override = default;

    // The window itself: parent of dialogs and spinners.
    virtual QWidget* widget() = 0;
    // Drops a page change, logout, company change or close that waits for the current page.
    virtual void cancelDeferredPageLeaving() = 0;
    virtual std::shared_ptr<common::IPageBase> getCurrentPage() = 0;
    virtual void changePageToShortcut(common::PageShortcut shortcut) = 0;
    virtual void changeLanguage(int language) = 0;
    // Every registered table hears of every table's column weighting change.
    virtual void registerSizeableTable(QObject* table) = 0;
    virtual void releaseCurrentPage() = 0;
    virtual void setAdminDisplayName(QString name) = 0;
    virtual void setServerDisconnected(bool disconnected = true) = 0;
    virtual bool isServerDisconnected() = 0;
    virtual void setVersionInTitle(QString version) = 0;
    virtual void changePassword(QString oldPass, bool logoutIfRejected, bool startOnEmail) = 0;
    virtual bool isInfoBarHidden(std::type_index screen, QString name, int id) = 0;
    virtual void hideInfoBar(QString key, int id) = 0;
    virtual void hideInfoBar(std::type_index screen, QString name, int id) = 0;
    virtual void refreshHelpState() = 0;
    virtual void changePage(std::type_index page, QMap<QString, QVariant> pageArgs,
                            std::optional<db::SavedPage> savedPage, bool registerHistory,
                            std::optional<db::SavedPage::TabData> tabData) = 0;
};

} // namespace orvane::client::core
