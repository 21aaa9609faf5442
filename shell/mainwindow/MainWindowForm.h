#pragma once

class QAction;
class QFrame;
class QHBoxLayout;
class QMainWindow;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace orvane::client {

// The main window's regions: side bar, top bar, page area and bottom bar, each bar with a
// front, a stretching and a back position.
struct MainWindowForm
{
    QAction* actionFile = nullptr;
    QAction* actionLog_out = nullptr;
    QWidget* mainLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* mainHorizontalLayout = nullptr;
    QFrame* sideBarWrapper = nullptr;
    QVBoxLayout* sideLayout = nullptr;
    QFrame* sideBarFrontPosition = nullptr;
    QVBoxLayout* sideBarFrontPositionLayout = nullptr;
    QFrame* sideBarStretchPositionHolder = nullptr;
    QVBoxLayout* sideBarStretchPositionHolderLayout = nullptr;
    QVBoxLayout* sideBarStretchPosition = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QFrame* sideBarBackPosition = nullptr;
    QVBoxLayout* sideBarBackPositionLayout = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QFrame* topWrapper = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QHBoxLayout* topFrontPosition = nullptr;
    QHBoxLayout* topStretchPositionHolder = nullptr;
    QHBoxLayout* topStretchPosition = nullptr;
    QHBoxLayout* topBackPosition = nullptr;
    QFrame* pageWrapper = nullptr;
    QHBoxLayout* pageLayout = nullptr;
    QFrame* bottomWrapper = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* bottomFrontPosition = nullptr;
    QHBoxLayout* bottomStretchPositionHolder = nullptr;
    QHBoxLayout* bottomStretchPosition = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QHBoxLayout* bottomBackPosition = nullptr;

    void setupUi(QMainWindow* window);
};

} // namespace orvane::client
