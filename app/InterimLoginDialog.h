#pragma once

#include "app/ILoginDialog.h"

#include "libs/common/DatabaseNode.h"

#include <QList>

#include <functional>

class QLabel;
class QListWidget;
class QStackedWidget;

namespace orvane::client {

// A plain login dialog that lists the known servers and lets the operator pick one. It stands
// in until the full login dialog with its server form and the login itself is in place.
class InterimLoginDialog : public ILoginDialog
{
    Q_OBJECT
public:
    InterimLoginDialog(int* currentLanguage, std::function<void(QLocale::Language)> languageManager,
                       QWidget* parent = nullptr);

    void switchToServerSelector() override;
    void switchToLoginScreen() override;
    void switchToCompanySelector() override;
    void markClosedByApplication() override;
    void markConnectionLost() override;
    void changeLanguage(QLocale::Language language) override;
    bool handleAutoLogin(const QString& userName, const QString& password, const QString& connection) override;
    QString getLoginName() const override;
    QString getLoginPassword() const override;

    void reloadRecentConnections();
    void reloadRecentDatabases();
    bool isConnectionLost() const { return connectionLost; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectEntry(int index);
    void updateConnectionNameLabel();

    int* currentLanguage;
    std::function<void(QLocale::Language)> languageManager;
    bool closedByApplication = false;
    bool connectionLost = false;
    QList<common::DatabaseNode> recentConnections;
    common::DatabaseNode currentEntry;
    QStackedWidget* pages = nullptr;
    QListWidget* recentDatabasesList = nullptr;
    QLabel* connectionName = nullptr;
};

} // namespace orvane::client
