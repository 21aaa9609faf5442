#include "libs/core/window/LoggedInAdminWidget.h"

#include "libs/core/session/IAuthContext.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace orvane::client {

LoggedInAdminWidget::LoggedInAdminWidget(Qt::Orientation orientation, std::shared_ptr<core::IAuthContext> authContext,
                                         QWidget* parent)
    : QWidget(parent)
    , authContext(std::move(authContext))
{
    setObjectName(QStringLiteral("loggedInAdminWidget"));
    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(12, 6, 12, 6);
    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("adminNameLabel"));
    nameLabel->setWordWrap(true);
    layout->addWidget(nameLabel);

    auto* preferences = new QPushButton(tr("Operator settings"), this);
    preferences->setObjectName(QStringLiteral("adminPreferencesButton"));
    connect(preferences, &QPushButton::clicked, this, &LoggedInAdminWidget::adminPreferencesRequested);
    layout->addWidget(preferences);
    if (SHOW_COMPANY_BUTTON) {
        auto* company = new QPushButton(tr("Change company"), this);
        company->setObjectName(QStringLiteral("changeCompanyButton"));
        connect(company, &QPushButton::clicked, this, &LoggedInAdminWidget::changeCompanyRequested);
        layout->addWidget(company);
    }
    auto* logout = new QPushButton(tr("Log out"), this);
    logout->setObjectName(QStringLiteral("logoutButton"));
    connect(logout, &QPushButton::clicked, this, &LoggedInAdminWidget::logoutRequested);
    layout->addWidget(logout);
}

LoggedInAdminWidget::~LoggedInAdminWidget() = default;

void LoggedInAdminWidget::setAdminDisplayname(const QString& name)
{
    nameLabel->setText(name);
}

QString LoggedInAdminWidget::adminDisplayName() const
{
    return nameLabel->text();
}

} // namespace orvane::client

#include "moc_LoggedInAdminWidget.cpp"
