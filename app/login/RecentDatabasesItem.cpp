#include "app/login/RecentDatabasesItem.h"

#include "libs/core/widgets/MessageBoxPresenter.h"
#include "ui_RecentDatabasesItem.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

namespace orvane::client {

RecentDatabasesItem::RecentDatabasesItem()
    : form(new Ui::RecentDatabasesItem)
{
    form->setupUi(this);
    openLocationAction = new QAction(tr("Open file location"), this);
    removeAction = new QAction(tr("Remove from list"), this);
    form->removeDbItemButton->setStyleSheet(QStringLiteral(
        "QPushButton { margin: 0px; padding: 0px; background-image: url(:/images/common-icons/operation-delete.png); "
        "background-position: center; background-repeat: no-repeat; min-width: 20px; max-width: 20px; "
        "min-height: 20px; max-height: 20px; }"
        "QPushButton:hover { background-image: url(:/images/common-icons/operation-delete-white.png); }"));
    form->selectDbItemButton->setStyleSheet(QStringLiteral(
        "QPushButton { margin-left: 8px; margin-right: 8px; padding: 0px; "
        "background-image: url(:/images/common-icons/operation-accept.png); background-position: center; "
        "background-repeat: no-repeat; min-width: 20px; max-width: 20px; min-height: 20px; max-height: 20px; }"
        "QPushButton:hover { background-image: url(:/images/common-icons/operation-accept-white.png); }"));

    connect(form->selectDbItemButton, &QPushButton::clicked, this, &RecentDatabasesItem::doConnect);
    connect(form->removeDbItemButton, &QPushButton::clicked, this, &RecentDatabasesItem::askAndDelete);
    connect(openLocationAction, &QAction::triggered, this, [this]() { emit showInShell(entry.address); });
    connect(removeAction, &QAction::triggered, this, [this]() { emit deleteMe(entry); });
}

RecentDatabasesItem::~RecentDatabasesItem()
{
    delete form;
}

QString RecentDatabasesItem::connectionText(const common::DatabaseNode& node)
{
    return node.address.split(QLatin1Char('/')).last() + QLatin1Char(':') + QString::number(node.port)
           + QLatin1Char(';') + QString::number(node.signalingPort);
}

void RecentDatabasesItem::setNode(const common::DatabaseNode& node)
{
    entry = node;
    setToolTip(entry.address);
    form->nameLabel->setText(entry.name);
    form->connectionLabel->setText(connectionText(entry));
    auto* icon = new QLabel(this);
    icon->setFixedSize(40, 40);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/appicon")));
    form->iconContainer->addWidget(icon);
    updateGeometry();
}

common::DatabaseNode RecentDatabasesItem::getNode() const
{
    return entry;
}

void RecentDatabasesItem::doConnect()
{
    emit connectMe(entry);
}

void RecentDatabasesItem::askAndDelete()
{
    core::MessageBoxPresenter::Request request;
    request.parent = this;
    request.icon = QMessageBox::Warning;
    request.title = tr("Remove item");
    request.text = tr("Are you sure you want to remove this item?");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    if (core::MessageBoxPresenter::show(request).button == QMessageBox::Yes)
        emit deleteMe(entry);
}

void RecentDatabasesItem::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(openLocationAction);
    menu.addAction(removeAction);
    menu.exec(event->globalPos());
}

} // namespace orvane::client

#include "moc_RecentDatabasesItem.cpp"
