#include "libs/core/window/HistoryNavigationWidget.h"

#include "libs/core/screens/IPageBase.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/menus/NavigationHistory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace orvane::client {

namespace historywidgetdetail {

QString pageTitle(std::type_index page)
{
    const QString title = core::MenuRegistry::getSubMenuData(page).title;
    return QCoreApplication::translate("MenuRegistry", title.toUtf8().constData());
}

} // namespace historywidgetdetail

HistoryNavigationWidget::HistoryNavigationWidget(std::shared_ptr<NavigationHistory> history, QWidget* parent)
    : QWidget(parent)
    , history(std::move(history))
{
    setObjectName(QStringLiteral("historyNavigationWidget"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    back = new QToolButton(this);
    back->setObjectName(QStringLiteral("historyBackButton"));
    back->setArrowType(Qt::LeftArrow);
    back->setToolTip(tr("Back"));
    forward = new QToolButton(this);
    forward->setObjectName(QStringLiteral("historyForwardButton"));
    forward->setArrowType(Qt::RightArrow);
    forward->setToolTip(tr("Forward"));
    currentTitle = new QLabel(this);
    currentTitle->setObjectName(QStringLiteral("historyCurrentPage"));
    layout->addWidget(back);
    layout->addWidget(currentTitle, 1);
    layout->addWidget(forward);
    connect(back, &QToolButton::clicked, this, &HistoryNavigationWidget::goBack);
    connect(forward, &QToolButton::clicked, this, &HistoryNavigationWidget::goForward);
    if (this->history)
        connect(this->history.get(), &NavigationHistory::historyChanged, this, &HistoryNavigationWidget::updateButtons);
    updateButtons();
}

HistoryNavigationWidget::~HistoryNavigationWidget() = default;

void HistoryNavigationWidget::setCurrentPage(const std::shared_ptr<common::IPageBase>& page)
{
    if (page) {
        current = NavigationHistory::shortcutOf(page);
        currentTitle->setText(historywidgetdetail::pageTitle(page->interfaceType()));
    } else {
        current.reset();
        currentTitle->clear();
    }
    updateButtons();
}

void HistoryNavigationWidget::goBack()
{
    if (!history || !isEnabled())
        return;
    if (std::optional<common::PageShortcut> target = history->stepBack(current))
        emit requestNavigation(*target);
}

void HistoryNavigationWidget::goForward()
{
    if (!history || !isEnabled())
        return;
    if (std::optional<common::PageShortcut> target = history->stepForward(current))
        emit requestNavigation(*target);
}

void HistoryNavigationWidget::updateButtons()
{
    back->setEnabled(history && history->canGoBack());
    forward->setEnabled(history && history->canGoForward());
    if (history && history->canGoBack())
        back->setToolTip(historywidgetdetail::pageTitle(history->getBackEntries().first().getPage()));
    if (history && history->canGoForward())
        forward->setToolTip(historywidgetdetail::pageTitle(history->getForwardEntries().first().getPage()));
}

} // namespace orvane::client

#include "moc_HistoryNavigationWidget.cpp"
