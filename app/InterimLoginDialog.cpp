#include "app/InterimLoginDialog.h"

#include "libs/common/DatabaseHelper.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvane::client {

InterimLoginDialog::InterimLoginDialog(int* currentLanguage, std::function<void(QLocale::Language)> languageManager,
                                       QWidget* parent)
    : ILoginDialog(parent)
    , currentLanguage(currentLanguage)
    , languageManager(std::move(languageManager))
{
    auto* layout = new QVBoxLayout(this);
    pages = new QStackedWidget(this);
    auto* loginPage = new QWidget(pages);
    auto* loginLayout = new QVBoxLayout(loginPage);
    connectionName = new QLabel(loginPage);
    loginLayout->addWidget(connectionName);
    recentDatabasesList = new QListWidget(pages);
    recentDatabasesList->setObjectName(QStringLiteral("recentDatabasesList"));
    pages->addWidget(loginPage);
    pages->addWidget(recentDatabasesList);
    layout->addWidget(pages);
    connect(recentDatabasesList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { connectEntry(item->data(Qt::UserRole + 1).toInt()); });
    reloadRecentConnections();
}

void InterimLoginDialog::switchToServerSelector()
{
    pages->setCurrentIndex(1);
    reloadRecentConnections();
    reloadRecentDatabases();
}

void InterimLoginDialog::switchToLoginScreen()
{
    pages->setCurrentIndex(0);
    updateConnectionNameLabel();
}

void InterimLoginDialog::switchToCompanySelector()
{
    pages->setCurrentIndex(0);
}

void InterimLoginDialog::markClosedByApplication()
{
    closedByApplication = true;
}

void InterimLoginDialog::markConnectionLost()
{
    connectionLost = true;
}

void InterimLoginDialog::changeLanguage(QLocale::Language language)
{
    if (languageManager)
        languageManager(language);
}

bool InterimLoginDialog::handleAutoLogin(const QString& /*userName*/, const QString& /*password*/,
                                         const QString& /*connection*/)
{
    // There is no login here yet; the values stay for the dialog that performs it.
    return false;
}

QString InterimLoginDialog::getLoginName() const
{
    return QString();
}

QString InterimLoginDialog::getLoginPassword() const
{
    return QString();
}

void InterimLoginDialog::reloadRecentConnections()
{
    recentConnections = common::DatabaseHelper::getRecentDatabaseConnections();
}

void InterimLoginDialog::reloadRecentDatabases()
{
    recentDatabasesList->clear();
    qDebug() << "AbstractLoginDialog::reloadRecentDatabases";
    for (int i = 0; i < recentConnections.size(); ++i) {
        const common::DatabaseNode& node = recentConnections.at(i);
        qDebug() << node.address;
        if (node.kind != common::DatabaseNode::ServerKind)
            continue;
        auto* item = new QListWidgetItem(node.name, recentDatabasesList);
        item->setData(Qt::UserRole + 1, i);
    }
    if (recentDatabasesList->count() > 0)
        recentDatabasesList->setCurrentRow(0);
}

void InterimLoginDialog::connectEntry(int index)
{
    if (index < 0 || index >= recentConnections.size())
        return;
    currentEntry = recentConnections.at(index);
    currentEntry.lastUsed = QDateTime::currentDateTime();
    currentEntry.used = true;
    common::DatabaseHelper::persistDatabaseConnection(currentEntry);
    emit serverSelected();
    updateConnectionNameLabel();
}

void InterimLoginDialog::updateConnectionNameLabel()
{
    const QString name = !currentEntry.name.isEmpty() || recentConnections.isEmpty() ? currentEntry.name
                                                                                     : recentConnections.first().name;
    connectionName->setText(tr("Connection name: ") + name);
}

void InterimLoginDialog::reject()
{
    if (closedByApplication) {
        closedByApplication = false;
        ILoginDialog::reject();
        return;
    }
    emit closeRequested();
}

void InterimLoginDialog::closeEvent(QCloseEvent* event)
{
    if (closedByApplication) {
        closedByApplication = false;
        event->accept();
        return;
    }
    event->ignore();
    emit closeRequested();
}

} // namespace orvane::client

#include "moc_InterimLoginDialog.cpp"
