#pragma once

#include "libs/core/screens/PageShortcut.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace orvane::common {
class IPageBase;
}

namespace orvane::client {

class NavigationHistory;

// Back and forward through the pages of the session, in the side bar. A pick asks the window
// for the page; the window tells the widget which page is current.
class HistoryNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryNavigationWidget(std::shared_ptr<NavigationHistory> history, QWidget* parent = nullptr);
    ~HistoryNavigationWidget() override;

    void setCurrentPage(const std::shared_ptr<common::IPageBase>& page);

    QToolButton* backButton() const { return back; }
    QToolButton* forwardButton() const { return forward; }

public slots:
    void goBack();
    void goForward();

signals:
    void requestNavigation(orvane::common::PageShortcut shortcut);

private:
    void updateButtons();

    std::shared_ptr<NavigationHistory> history;
    std::optional<common::PageShortcut> current;
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    QLabel* currentTitle = nullptr;
};

} // namespace orvane::client
