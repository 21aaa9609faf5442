#include "shell/mainwindow/MainWindowForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace orvane::client {

namespace mainwindowform {

template <typename Layout>
Layout* makeLayout(const char* name)
{
    auto* layout = new Layout();
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

template <typename Layout>
Layout* makeLayoutOn(QWidget* owner, const char* name)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QFrame* makeFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

} // namespace mainwindowform

void MainWindowForm::setupUi(QMainWindow* window)
{
    using namespace mainwindowform;
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("orvane__client__MainWindow"));
    window->resize(939, 629);

    actionFile = new QAction(window);
    actionFile->setObjectName(QStringLiteral("actionFile"));
    actionLog_out = new QAction(window);
    actionLog_out->setObjectName(QStringLiteral("actionLog_out"));

    mainLayout = new QWidget(window);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout = makeLayoutOn<QVBoxLayout>(mainLayout, "verticalLayout");

    mainHorizontalLayout = makeLayout<QHBoxLayout>("mainHorizontalLayout");
    const int defaultMargin = 9; // what a generated form leaves as the default
    mainHorizontalLayout->setContentsMargins(defaultMargin, defaultMargin, 0, 0);

    sideBarWrapper = makeFrame(mainLayout, "sideBarWrapper");
    sideBarWrapper->setMinimumSize(240, 0);
    sideBarWrapper->setMaximumSize(240, 16777215);
    sideLayout = makeLayoutOn<QVBoxLayout>(sideBarWrapper, "sideLayout");
    sideBarFrontPosition = makeFrame(sideBarWrapper, "sideBarFrontPosition");
    sideBarFrontPositionLayout = makeLayoutOn<QVBoxLayout>(sideBarFrontPosition, "sideBarFrontPositionLayout");
    sideLayout->addWidget(sideBarFrontPosition);
    sideBarStretchPositionHolder = makeFrame(sideBarWrapper, "sideBarStretchPositionHolder");
    sideBarStretchPositionHolderLayout =
        makeLayoutOn<QVBoxLayout>(sideBarStretchPositionHolder, "sideBarStretchPositionHolderLayout");
    sideBarStretchPosition = makeLayout<QVBoxLayout>("sideBarStretchPosition");
    sideBarStretchPositionHolderLayout->addLayout(sideBarStretchPosition, 1);
    verticalSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    sideBarStretchPositionHolderLayout->addItem(verticalSpacer);
    sideLayout->addWidget(sideBarStretchPositionHolder, 1);
    sideBarBackPosition = makeFrame(sideBarWrapper, "sideBarBackPosition");
    sideBarBackPositionLayout = makeLayoutOn<QVBoxLayout>(sideBarBackPosition, "sideBarBackPositionLayout");
    sideLayout->addWidget(sideBarBackPosition);
    mainHorizontalLayout->addWidget(sideBarWrapper);

    contentLayout = makeLayout<QVBoxLayout>("contentLayout");
    contentLayout->setContentsMargins(defaultMargin, 0, defaultMargin, 0);
    topWrapper = makeFrame(mainLayout, "topWrapper");
    horizontalLayout_2 = makeLayoutOn<QHBoxLayout>(topWrapper, "horizontalLayout_2");
    topFrontPosition = makeLayout<QHBoxLayout>("topFrontPosition");
    topFrontPosition->setContentsMargins(defaultMargin, defaultMargin, defaultMargin, 0);
    horizontalLayout_2->addLayout(topFrontPosition);
    topStretchPositionHolder = makeLayout<QHBoxLayout>("topStretchPositionHolder");
    topStretchPositionHolder->setContentsMargins(defaultMargin, defaultMargin, defaultMargin, 0);
    topStretchPosition = makeLayout<QHBoxLayout>("topStretchPosition");
    topStretchPositionHolder->addLayout(topStretchPosition);
    horizontalLayout_2->addLayout(topStretchPositionHolder, 1);
    topBackPosition = makeLayout<QHBoxLayout>("topBackPosition");
    topBackPosition->setContentsMargins(0, defaultMargin, 0, 0);
    horizontalLayout_2->addLayout(topBackPosition);
    contentLayout->addWidget(topWrapper);
    pageWrapper = makeFrame(mainLayout, "pageWrapper");
    pageLayout = makeLayoutOn<QHBoxLayout>(pageWrapper, "pageLayout");
    pageLayout->setContentsMargins(9, 9, 9, 9);
    contentLayout->addWidget(pageWrapper, 1);
    mainHorizontalLayout->addLayout(contentLayout, 1);
    verticalLayout->addLayout(mainHorizontalLayout, 1);

    bottomWrapper = makeFrame(mainLayout, "bottomWrapper");
    bottomWrapper->setFrameShape(QFrame::StyledPanel);
    bottomWrapper->setFrameShadow(QFrame::Raised);
    horizontalLayout = makeLayoutOn<QHBoxLayout>(bottomWrapper, "horizontalLayout");
    bottomFrontPosition = makeLayout<QHBoxLayout>("bottomFrontPosition");
    bottomFrontPosition->setContentsMargins(defaultMargin, defaultMargin, 20, 0);
    horizontalLayout->addLayout(bottomFrontPosition);
    bottomStretchPositionHolder = makeLayout<QHBoxLayout>("bottomStretchPositionHolder");
    bottomStretchPositionHolder->setContentsMargins(defaultMargin, defaultMargin, defaultMargin, 0);
    bottomStretchPosition = makeLayout<QHBoxLayout>("bottomStretchPosition");
    bottomStretchPositionHolder->addLayout(bottomStretchPosition);
    horizontalSpacer = new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    bottomStretchPositionHolder->addItem(horizontalSpacer);
    bottomStretchPositionHolder->setStretch(1, 1);
    horizontalLayout->addLayout(bottomStretchPositionHolder, 1);
    bottomBackPosition = makeLayout<QHBoxLayout>("bottomBackPosition");
    bottomBackPosition->setContentsMargins(defaultMargin, defaultMargin, defaultMargin, 0);
    horizontalLayout->addLayout(bottomBackPosition);
    verticalLayout->addWidget(bottomWrapper);

    window->setCentralWidget(mainLayout);

    window->setWindowTitle(QString());
    actionFile->setText(QCoreApplication::translate("orvane::client::MainWindow", "File"));
    actionLog_out->setText(QCoreApplication::translate("orvane::client::MainWindow", "Log out"));

    QMetaObject::connectSlotsByName(window);
}

} // namespace orvane::client
