#pragma once

#include "libs/common/DatabaseNode.h"

#include <QString>
#include <QWidget>

class QAction;

namespace orvane::client {

namespace Ui {
class RecentDatabasesItem;
}

// One row of the login dialog's list of recently used servers: shows the entry and turns the
// operator's clicks into requests to connect, remove or show it.
class RecentDatabasesItem : public QWidget
{
    Q_OBJECT

public:
    RecentDatabasesItem();
    ~RecentDatabasesItem() override;

    void setNode(const common::DatabaseNode& node);
    common::DatabaseNode getNode() const;

    // "<last part of the address>:<port>;<signaling port>".
    static QString connectionText(const common::DatabaseNode& node);

Q_SIGNALS:
    void connectMe(orvane::common::DatabaseNode node);
    void deleteMe(orvane::common::DatabaseNode node);
    void showInShell(QString path);

public Q_SLOTS:
    void doConnect();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void askAndDelete();

    Ui::RecentDatabasesItem* form = nullptr;
    common::DatabaseNode entry;
    QAction* openLocationAction = nullptr;
    QAction* removeAction = nullptr;
};

} // namespace orvane::client
