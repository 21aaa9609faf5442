#include "libs/core/menus/MainMenu.h"

#include "libs/core/session/IAuthContext.h"
#include "libs/core/session/IAuthContextMeta.h"
#include "libs/core/menus/MainMenuTags.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/factory/normalizedTypeName.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::client {

MainMenuStructure MainMenu::initMenuStructure(Qt::Orientation orientation,
                                              std::shared_ptr<core::IAuthContext> authContext, QWidget* parent)
{
    auto* menu = new MainMenu(orientation, std::move(authContext), parent);
    MainMenuStructure structure;
    structure.mainMenu = menu;
    structure.subMenuPanel = menu->panel;
    return structure;
}

bool MainMenu::isEntryVisible(const core::IAuthContext& authContext, std::type_index page)
{
    const core::SubmenuData data = core::MenuRegistry::getSubMenuData(page);
    if (authContext.getCompanyId() > 0 && !authContext.isManagerCompany() && data.managerCompanyOnly)
        return false;
    return authContext.hasPrivilege(data.privilege, 1);
}

MainMenu::MainMenu(Qt::Orientation orientation, std::shared_ptr<core::IAuthContext> authContext, QWidget* parent)
    : QWidget(parent)
    , authContext(std::move(authContext))
{
    setObjectName(QStringLiteral("mainMenu"));
    menuLayout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->setSpacing(0);

    panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("subMenuPanel"));
    panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    buildMenus();
    const std::vector<std::type_index> menus = visibleMainMenus();
    if (!menus.empty())
        selectMainMenu(menus.front());
    if (this->authContext)
        connect(this->authContext->meta(), &core::details::IAuthContextMeta::accessChanged, this,
                &MainMenu::rebuildMenus);
}

void MainMenu::rebuildMenus()
{
    for (auto& entry : menuButtons)
        delete entry.second;
    menuButtons.clear();
    while (QLayoutItem* item = menuLayout->takeAt(0))
        delete item;
    buildMenus();
    const std::vector<std::type_index> menus = visibleMainMenus();
    if (selectedMenu && std::find(menus.begin(), menus.end(), *selectedMenu) != menus.end())
        selectMainMenu(*selectedMenu);
    else if (!menus.empty())
        selectMainMenu(menus.front());
    else {
        selectedMenu.reset();
        fillPanel();
    }
    // The new buttons show what the old ones showed.
    if (uploadState)
        setUploadState(*uploadState);
    if (helpState)
        setHelpState(*helpState);
    if (reportGenerating)
        setIsAutomatedReportGenerating(*reportGenerating);
}

std::vector<std::type_index> MainMenu::visibleMainMenus() const
{
    std::vector<std::type_index> menus;
    for (const std::type_index& menu : core::MenuRegistry::getMainMenus())
        if (!visibleEntries(menu).empty())
            menus.push_back(menu);
    return menus;
}

std::vector<std::type_index> MainMenu::visibleEntries(std::type_index mainMenu) const
{
    std::vector<std::type_index> pages;
    for (const std::type_index& page : core::MenuRegistry::getSubMenus(mainMenu))
        if (authContext && isEntryVisible(*authContext, page))
            pages.push_back(page);
    return pages;
}

void MainMenu::buildMenus()
{
    for (const std::type_index& menu : visibleMainMenus()) {
        const core::MainMenuData data = core::MenuRegistry::getMainMenuData(menu);
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromStdString(core::normalizedTypeName(menu)));
        button->setText(QCoreApplication::translate("MenuRegistry", data.title.toUtf8().constData()));
        button->setIcon(QIcon(data.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, menu]() {
            // Control or Shift on the upload menu asks for an upload instead of showing the menu.
            const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
            if (menu == std::type_index(typeid(core::UploadMenu))
                && (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
                emit requestNavigation(menu);
                if (selectedMenu)
                    selectMainMenu(*selectedMenu);
                return;
            }
            selectMainMenu(menu);
        });
        menuLayout->addWidget(button);
        menuButtons.emplace_back(menu, button);
    }
    menuLayout->addStretch(1);
}

void MainMenu::selectMainMenu(std::type_index mainMenu)
{
    selectedMenu = mainMenu;
    for (auto& entry : menuButtons)
        entry.second->setChecked(entry.first == mainMenu);
    fillPanel();
}

void MainMenu::fillPanel()
{
    for (auto& entry : pageButtons)
        delete entry.second;
    pageButtons.clear();
    if (!selectedMenu || !panel)
        return;
    for (const std::type_index& page : visibleEntries(*selectedMenu)) {
        const core::SubmenuData data = core::MenuRegistry::getSubMenuData(page);
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromStdString(core::normalizedTypeName(page)));
        button->setText(QCoreApplication::translate("MenuRegistry", data.title.toUtf8().constData()));
        button->setIcon(QIcon(data.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCheckable(true);
        button->setChecked(currentPage && *currentPage == page);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, page, button]() {
            button->setChecked(currentPage && *currentPage == page);
            emit requestNavigation(page);
        });
        panelLayout->addWidget(button);
        pageButtons.emplace_back(page, button);
    }
}

QToolButton* MainMenu::mainMenuButton(std::type_index mainMenu) const
{
    for (const auto& entry : menuButtons)
        if (entry.first == mainMenu)
            return entry.second;
    return nullptr;
}

QToolButton* MainMenu::entryButton(std::type_index page) const
{
    for (const auto& entry : pageButtons)
        if (entry.first == page)
            return entry.second;
    return nullptr;
}

void MainMenu::onNavigation(std::type_index page)
{
    currentPage = page;
    const std::optional<std::type_index> menu = core::MenuRegistry::getMainMenuOf(page);
    if (menu && mainMenuButton(*menu))
        selectMainMenu(*menu);
    else
        fillPanel();
}

void MainMenu::setUploadState(orvane::common::UploadButtonInfo info)
{
    uploadState = info;
    QToolButton* button = mainMenuButton(std::type_index(typeid(core::UploadMenu)));
    if (!button)
        return;
    button->setProperty("pendingChanges", info.changesWaiting_);
    button->setProperty("uploadInProgress", info.inProgress_);
}

void MainMenu::setHelpState(bool state)
{
    helpState = state;
    if (QToolButton* button = mainMenuButton(std::type_index(typeid(core::HelpMenu))))
        button->setProperty("helpSeen", state);
}

void MainMenu::setIsAutomatedReportGenerating(bool generating)
{
    reportGenerating = generating;
    if (QToolButton* button = mainMenuButton(std::type_index(typeid(core::AttendanceMenu))))
        button->setProperty("reportGenerating", generating);
}

} // namespace orvane::client

#include "moc_MainMenu.cpp"
