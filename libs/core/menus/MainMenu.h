#pragma once

#include "libs/core/menus/MainMenuStructure.h"
#include "libs/services/UploadButtonInfo.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class QBoxLayout;
class QToolButton;

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::client {

// The bar of main menus and the panel with the pages of the chosen one, built from the menu
// registry. An operator sees only the pages whose privilege they hold for reading (and, in a
// company other than the manager company, none of the manager company's pages); a main menu
// without such a page is not shown at all. The menus follow the operator's access as the
// session learns and refreshes it.
class MainMenu : public QWidget
{
    Q_OBJECT

public:
    static MainMenuStructure initMenuStructure(Qt::Orientation orientation,
                                               std::shared_ptr<core::IAuthContext> authContext, QWidget* parent);

    // Whether the operator may see the page in the menus.
    static bool isEntryVisible(const core::IAuthContext& authContext, std::type_index page);

    std::vector<std::type_index> visibleMainMenus() const;
    std::vector<std::type_index> visibleEntries(std::type_index mainMenu) const;
    std::optional<std::type_index> currentMainMenu() const { return selectedMenu; }
    // Shows the pages of a main menu in the panel.
    void selectMainMenu(std::type_index mainMenu);
    QToolButton* mainMenuButton(std::type_index mainMenu) const;
    QToolButton* entryButton(std::type_index page) const;

public slots:
    void setUploadState(orvane::common::UploadButtonInfo info);
    void setHelpState(bool state);
    void onNavigation(std::type_index page);
    void setIsAutomatedReportGenerating(bool generating);

signals:
    void requestNavigation(std::type_index page);

private:
    MainMenu(Qt::Orientation orientation, std::shared_ptr<core::IAuthContext> authContext, QWidget* parent);
    void buildMenus();
    void fillPanel();
    // Builds the menus anew for the operator's current access, keeping the chosen main menu when
    // it is still shown.
    void rebuildMenus();

    std::shared_ptr<core::IAuthContext> authContext;
    QBoxLayout* menuLayout = nullptr;
    QPointer<QWidget> panel;
    QBoxLayout* panelLayout = nullptr;
    std::vector<std::pair<std::type_index, QToolButton*>> menuButtons;
    std::vector<std::pair<std::type_index, QToolButton*>> pageButtons;
    std::optional<std::type_index> selectedMenu;
    std::optional<std::type_index> currentPage;
    std::optional<orvane::common::UploadButtonInfo> uploadState;
    std::optional<bool> helpState;
    std::optional<bool> reportGenerating;
};

} // namespace orvane::client
